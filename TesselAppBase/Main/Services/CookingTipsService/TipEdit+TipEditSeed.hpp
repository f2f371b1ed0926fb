#pragma once

#include "Outside/Entityset/TipEdit.hpp"
#include "Outside/Entityset/TipEditSeed.hpp"

#include <vector>

namespace TesselAppBase {

// The API's edit of a draft: its title as it stands and its sections converted in order. The
// draft's local and remote identifiers stay out (an update names the tip beside the edit).
Entityset::TipEdit makeTipEdit(Entityset::TipEditSeed seed);

} // namespace TesselAppBase

namespace TesselAppBase::TipEdit {

// One edit section per draft section, in order, none dropped. The kept sections are numbered
// 0, 1, 2, ... without gaps; a section marked for removal takes the number of the kept sections
// before it, which the next kept section takes too. A section shows its image's remote
// identifier, or its video's identifier, or neither.
std::vector<Entityset::TipEdit::Section>
convertTipEditSeedSections(const std::vector<Entityset::TipEditSeed::Section>& sections);

} // namespace TesselAppBase::TipEdit
