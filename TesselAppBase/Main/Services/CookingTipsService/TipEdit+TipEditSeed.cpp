/*
 * Turns a draft into the edit that the API takes. The loop over the sections owns the running
 * position and hands it to a helper that fills one section.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/TipEdit+TipEditSeed.hpp"

#include <cstdint>
#include <utility>

namespace TesselAppBase {

namespace {

Entityset::TipEdit::Section section(const Entityset::TipEditSeed::Section& seed, std::int64_t index) {
    Entityset::TipEdit::Section section;
    section.id = seed.remoteId;
    // Removal travels as a flag beside the id, so a marked section has to stay in the list.
    section.destroy = seed.isMarkedForRemoval;
    section.description = seed.description;
    section.position = index;
    if (seed.media) {
        if (const auto* image = seed.media->image()) section.imageId = image->remoteID();
        if (const auto* video = seed.media->video()) section.videoId = video->videoId;
    }
    return section;
}

} // namespace

Entityset::TipEdit makeTipEdit(Entityset::TipEditSeed seed) {
    // TipEdit here is the nested namespace, not the Entityset type.
    auto sections = TipEdit::convertTipEditSeedSections(seed.sections);
    return Entityset::TipEdit{std::move(seed.title), std::move(sections)};
}

std::vector<Entityset::TipEdit::Section>
TipEdit::convertTipEditSeedSections(const std::vector<Entityset::TipEditSeed::Section>& sections) {
    std::vector<Entityset::TipEdit::Section> result;
    result.reserve(sections.size());
    std::int64_t position = 0;
    for (const auto& seed : sections) {
        result.push_back(section(seed, position));
        // Only a kept section advances the position: kept, removed, kept gives 0, 1, 1.
        if (!seed.isMarkedForRemoval) ++position;
    }
    return result;
}

} // namespace TesselAppBase
