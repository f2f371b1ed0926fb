/*
 * Keeps drafts in three tables: a row for the draft, its sections by position, and the image edits
 * that sections name by local id. Storing upserts the draft and its image edits, rewrites the
 * sections, then deletes image edits that no section of the draft names any more. Reading collects
 * the draft rows, then their sections, then the image edits, and turns bad data into failed
 * elements. Drafts' observers are registered on the draft table alone, so storing a draft and
 * updating an image edit both mark that table as changed.
 */
#include "Outside/Storehold/TipEditDataStore.hpp"

#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Values/UUID.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Storehold {

namespace {

using Entityset::ImageEdit;
using Entityset::MediaEdit;
using Entityset::TipEditSeed;
using SeedElement = ResultsCollection<TipEditSeed>::Element;
using ImageElement = ResultsCollection<ImageEdit>::Element;

// Stored codes; a code never changes meaning once shipped.
constexpr std::int64_t sourceLocal = 0;
constexpr std::int64_t sourceRemote = 1;
// Media codes go into media_kind and source codes into source_kind, so both sets can start at 0. A
// section without media has NULL there, not a code.
constexpr std::int64_t mediaImage = 0;
constexpr std::int64_t mediaVideo = 1;

// Names drafts and image edits alike. Their inserts turn into updates when the local id is already
// stored, so a new record needs an id that no row has.
std::string newLocalId() {
    return Foundation::UUID().uuidString();
}

// The readers return this inside a failed element instead of throwing, so one bad record does not
// cost the caller the others.
Base::AnyError unreadable(std::string message) {
    return Base::makeAnyError(Foundation::DecodingError::dataCorrupted({}, std::move(message)));
}

// Keeps NULL apart from an empty string. The result is a copy, so it stays valid when the
// statement steps on.
std::optional<std::string> optionalText(const Statement& statement, int column) {
    if (statement.isNull(column)) return std::nullopt;
    return std::string(statement.textColumn(column));
}

// A NULL column gives no value rather than 0, so a missing remote id cannot be taken for id 0.
std::optional<std::int64_t> optionalInt64(const Statement& statement, int column) {
    if (statement.isNull(column)) return std::nullopt;
    return statement.int64Column(column);
}

// The inverse of optionalText: no value is stored as NULL, an empty string as an empty string.
void bindOptional(Statement& statement, int index, const std::optional<std::string>& text) {
    if (text) statement.bindText(index, *text);
    else statement.bindNull(index);
}

void bindOptional(Statement& statement, int index, const std::optional<std::int64_t>& value) {
    if (value) statement.bindInt64(index, *value);
    else statement.bindNull(index);
}

// Columns: local_id, source_kind, local_path, image_id, image_url, image_url_query, uploader_status.
ImageElement readImageEdit(const Statement& row) {
    ImageEdit edit;
    edit.localId = std::string(row.textColumn(0));
    const std::int64_t status = row.int64Column(6);
    // Checked before the cast, so an unknown number never becomes an enum value; a stored 9 fails
    // here. The bound is the uploaded enumerator, so a status placed after it in the enum would be
    // refused until this line changes.
    if (status < 0 || status > static_cast<std::int64_t>(ImageEdit::UploaderStatus::uploaded)) {
        return ImageElement::failure(unreadable("image edit " + edit.localId + ": unknown uploader status " +
                                                std::to_string(status)));
    }
    edit.uploaderStatus = static_cast<ImageEdit::UploaderStatus>(status);
    switch (row.int64Column(1)) {
    case sourceLocal:
        // A local source with a NULL path reads as an empty path, not as a failure.
        edit.source = ImageEdit::Source::local(optionalText(row, 2).value_or(std::string()));
        break;
    case sourceRemote: {
        Entityset::Image image;
        image.id = optionalText(row, 3);
        // A server image may have no URL at all, but a stored URL that does not parse makes the
        // whole edit unreadable.
        if (const auto url = optionalText(row, 4)) {
            image.url = Foundation::URL::fromString(*url);
            if (!image.url) return ImageElement::failure(unreadable("image edit " + edit.localId + ": bad URL"));
        }
        image.urlQuery = optionalText(row, 5);
        edit.source = ImageEdit::Source::remote(std::move(image));
        break;
    }
    default:
        return ImageElement::failure(unreadable("image edit " + edit.localId + ": unknown source"));
    }
    return ImageElement::success(std::move(edit));
}

// Two kinds of miss stay apart: nullopt means that no row has this id, a failed element means that
// the row is there but does not decode. The columns must stay in the order that the row reader
// above expects.
std::optional<ImageElement> readImageEdit(DatabaseConnection& connection, std::string_view localId) {
    auto select = connection.prepare("SELECT local_id, source_kind, local_path, image_id, image_url, image_url_query, "
                                     "uploader_status FROM image_edits WHERE local_id = ?1");
    select.bindText(1, localId);
    if (!select.step()) return std::nullopt;
    return readImageEdit(select);
}

// Takes a seed that has its own fields but no sections and fills them in by position. The first
// unreadable section or image edit fails the whole draft, so a caller never gets a draft with
// media silently left out.
SeedElement readSections(DatabaseConnection& connection, TipEditSeed seed) {
    // Section index and image edit id of each image still to be read. For a draft with images in
    // its third and fourth sections this holds indexes 2 and 3.
    std::vector<std::pair<std::size_t, std::string>> images;
    {
        auto select = connection.prepare(
            "SELECT remote_id, marked_for_removal, description, media_kind, image_local_id, video_id "
            "FROM tip_edit_sections WHERE tip_local_id = ?1 ORDER BY position");
        select.bindText(1, seed.localId);
        while (select.step()) {
            TipEditSeed::Section section;
            section.remoteId = optionalInt64(select, 0);
            section.isMarkedForRemoval = select.int64Column(1) != 0;
            section.description = std::string(select.textColumn(2));
            // The kind and its id column must agree: an image kind with a NULL image_local_id
            // fails just like an unknown kind. With a NULL kind the section has no media and the
            // id columns are not looked at.
            if (!select.isNull(3)) {
                const std::int64_t kind = select.int64Column(3);
                if (kind == mediaImage && !select.isNull(4)) {
                    // The section is pushed at the end of this pass, so the current size is the
                    // index it will get.
                    images.emplace_back(seed.sections.size(), std::string(select.textColumn(4)));
                } else if (kind == mediaVideo && !select.isNull(5)) {
                    section.media = MediaEdit::video({std::string(select.textColumn(5))});
                } else {
                    return SeedElement::failure(unreadable("tip edit " + seed.localId + ": unknown section media"));
                }
            }
            seed.sections.push_back(std::move(section));
        }
    }
    // After the sections' statement is done: one statement at a time per text.
    for (auto& [index, imageLocalId] : images) {
        auto image = readImageEdit(connection, imageLocalId);
        if (!image) return SeedElement::failure(unreadable("tip edit " + seed.localId + ": missing image edit"));
        // The image edit's own error is passed on, so the message names the image edit and not the
        // draft.
        if (image->isFailure()) return SeedElement::failure(image->failureValue());
        seed.sections[index].media = MediaEdit::image(std::move(*image).successValue());
    }
    return SeedElement::success(std::move(seed));
}

// Reads all matching draft rows before any section, so that this statement is finished when
// readSections prepares its own.
ResultsCollection<TipEditSeed>::Elements readTipEdits(DatabaseConnection& connection,
                                                      const TipEditPredicate& predicate) {
    std::vector<TipEditSeed> rows;
    {
        // Whatever is not a LocalId predicate gets the remote_id query. A new kind of predicate
        // needs its own query and binding here, or it would run that one with ?1 unbound.
        auto select = predicate.is<TipEditPredicate::LocalId>()
                          ? connection.prepare("SELECT local_id, remote_id, title FROM tip_edits "
                                               "WHERE local_id = ?1 ORDER BY sequence")
                          : connection.prepare("SELECT local_id, remote_id, title FROM tip_edits "
                                               "WHERE remote_id = ?1 ORDER BY sequence");
        if (const auto* local = predicate.as<TipEditPredicate::LocalId>()) select.bindText(1, local->localId);
        if (const auto* remote = predicate.as<TipEditPredicate::RemoteId>()) select.bindInt64(1, remote->remoteId);
        while (select.step()) {
            TipEditSeed seed;
            seed.localId = std::string(select.textColumn(0));
            seed.remoteId = optionalInt64(select, 1);
            seed.title = std::string(select.textColumn(2));
            rows.push_back(std::move(seed));
        }
    }
    ResultsCollection<TipEditSeed>::Elements elements;
    elements.reserve(rows.size());
    // One element for each row, failed or not, so count and order match the rows.
    for (auto& row : rows) elements.push_back(readSections(connection, std::move(row)));
    return elements;
}

ResultsCollection<ImageEdit>::Elements readImageEdits(DatabaseConnection& connection,
                                                      const ImageEditPredicate& predicate) {
    // All three queries list the same columns in the same order, because readImageEdit takes them
    // by index. In the ordered ones, sequence is the position of the section that shows the image.
    auto select = predicate.is<ImageEditPredicate::All>()
                      ? connection.prepare("SELECT local_id, source_kind, local_path, image_id, image_url, "
                                           "image_url_query, uploader_status FROM image_edits "
                                           "ORDER BY tip_local_id, sequence")
                  : predicate.is<ImageEditPredicate::LocalId>()
                      ? connection.prepare("SELECT local_id, source_kind, local_path, image_id, image_url, "
                                           "image_url_query, uploader_status FROM image_edits WHERE local_id = ?1")
                      : connection.prepare("SELECT local_id, source_kind, local_path, image_id, image_url, "
                                           "image_url_query, uploader_status FROM image_edits "
                                           "WHERE tip_local_id = ?1 ORDER BY sequence");
    // The query for All has no parameter, so neither line binds anything for it.
    if (const auto* local = predicate.as<ImageEditPredicate::LocalId>()) select.bindText(1, local->localId);
    if (const auto* tip = predicate.as<ImageEditPredicate::TipEditLocalId>()) select.bindText(1, tip->tipEditLocalId);
    ResultsCollection<ImageEdit>::Elements elements;
    while (select.step()) elements.push_back(readImageEdit(select));
    return elements;
}

// The source's five columns (kind, path, image id, URL, URL query), from the given index on.
void bindSource(Statement& statement, int first, const ImageEdit::Source& source) {
    // All five columns are bound for either kind, with NULL for those of the other. When an upload
    // turns a local source into a remote one, the old path is thereby cleared from the row.
    if (const auto* local = source.as<ImageEdit::Source::Local>()) {
        statement.bindInt64(first, sourceLocal).bindText(first + 1, local->path);
        statement.bindNull(first + 2).bindNull(first + 3).bindNull(first + 4);
        return;
    }
    const auto& image = source.as<ImageEdit::Source::Remote>()->image;
    // With first = 4, as in write(), the kind goes to ?4, the path to ?5, the image id to ?6, the
    // URL to ?7 and the query to ?8.
    statement.bindInt64(first, sourceRemote).bindNull(first + 1);
    bindOptional(statement, first + 2, image.id);
    bindOptional(statement, first + 3, image.url ? std::optional<std::string>(image.url->absoluteString())
                                                 : std::nullopt);
    bindOptional(statement, first + 4, image.urlQuery);
}

// The order matters: the old sections go before the new ones are inserted, and image edits are
// pruned last, when the section table shows which of them are still named.
void write(DatabaseConnection& connection, const TipEditSeed& seed) {
    {
        auto upsert = connection.prepare(
            "INSERT INTO tip_edits (local_id, remote_id, sequence, title) "
            "VALUES (?1, ?2, (SELECT IFNULL(MAX(sequence), 0) + 1 FROM tip_edits), ?3) "
            "ON CONFLICT (local_id) DO UPDATE SET remote_id = excluded.remote_id, title = excluded.title");
        // A new draft gets the highest sequence plus one, and the first in an empty table gets 1.
        // The conflict branch leaves sequence alone, so a draft stored again keeps its place: of
        // drafts 1 and 2, saving the first does not move it behind the second.
        upsert.bindText(1, seed.localId).bindText(3, seed.title);
        bindOptional(upsert, 2, seed.remoteId);
        upsert.run();
    }
    {
        // Sections are replaced rather than matched one by one, which also drops those the seed no
        // longer has. The image edits stay for now, since their rows hold upload progress that the
        // seed may not know of.
        auto clear = connection.prepare("DELETE FROM tip_edit_sections WHERE tip_local_id = ?1");
        clear.bindText(1, seed.localId);
        clear.run();
    }
    std::int64_t position = 0;
    for (const auto& section : seed.sections) {
        std::optional<std::string> imageLocalId;
        if (const auto* image = section.media ? section.media->image() : nullptr) {
            // The new id goes into the rows only; the seed is const, so the caller learns it by
            // reading the draft back. Both the image edit and the section use this one variable,
            // which keeps them linked.
            imageLocalId = image->localId.empty() ? newLocalId() : image->localId;
            // An image edit already stored keeps its progress: the uploader owns it.
            auto upsert = connection.prepare(
                "INSERT INTO image_edits (local_id, tip_local_id, sequence, source_kind, local_path, image_id, "
                "image_url, image_url_query, uploader_status) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
                "ON CONFLICT (local_id) DO UPDATE SET tip_local_id = excluded.tip_local_id, "
                "sequence = excluded.sequence");
            // The source and status bound below count only for a new row. For a stored one the
            // conflict branch takes just the draft and the position, so a stale uploading in the
            // seed cannot overwrite a stored failed.
            upsert.bindText(1, *imageLocalId).bindText(2, seed.localId).bindInt64(3, position);
            bindSource(upsert, 4, image->source);
            upsert.bindInt64(9, static_cast<std::int64_t>(image->uploaderStatus));
            upsert.run();
        }
        auto insert = connection.prepare(
            "INSERT INTO tip_edit_sections (tip_local_id, position, remote_id, marked_for_removal, description, "
            "media_kind, image_local_id, video_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        insert.bindText(1, seed.localId).bindInt64(2, position);
        bindOptional(insert, 3, section.remoteId);
        insert.bindInt64(4, section.isMarkedForRemoval ? 1 : 0).bindText(5, section.description);
        const auto* video = section.media ? section.media->video() : nullptr;
        // Kind and id are written as a pair, image before video, because readSections refuses a
        // kind whose id is NULL.
        if (imageLocalId) insert.bindInt64(6, mediaImage);
        else if (video) insert.bindInt64(6, mediaVideo);
        else insert.bindNull(6);
        bindOptional(insert, 7, imageLocalId);
        bindOptional(insert, 8, video ? std::optional<std::string>(video->videoId) : std::nullopt);
        insert.run();
        ++position;
    }
    // The IS NOT NULL filter is essential: in SQL, NOT IN over a list holding a NULL is never
    // true, so a single section without an image would stop the pruning altogether.
    auto prune = connection.prepare(
        "DELETE FROM image_edits WHERE tip_local_id = ?1 AND local_id NOT IN "
        "(SELECT image_local_id FROM tip_edit_sections WHERE tip_local_id = ?1 AND image_local_id IS NOT NULL)");
    prune.bindText(1, seed.localId);
    prune.run();
}

} // namespace

TipEditDataStore::TipEditDataStore(std::shared_ptr<Database> database) : database_(std::move(database)) {}

// The draft is stored before it is returned, so the caller can at once observe it or delete it by
// its local id.
TipEditSeed TipEditDataStore::newTipEdit() {
    TipEditSeed seed;
    seed.localId = newLocalId();
    storeTipEdit(seed);
    return seed;
}

// Each call adds a draft, even when the tip already has one: the local id is new, while several
// drafts may share a remote id.
TipEditSeed TipEditDataStore::createTipEdit(const Entityset::Tip& tip) {
    TipEditSeed seed;
    seed.localId = newLocalId();
    seed.remoteId = tip.id;
    seed.title = tip.title;
    seed.sections.reserve(tip.sections.size());
    for (const auto& published : tip.sections) {
        TipEditSeed::Section section;
        section.remoteId = published.id;
        section.description = published.description;
        // A section has room for one medium, so the image wins when a published section has both.
        if (published.image) {
            // The id is made here instead of being left empty for write() to fill, so the returned
            // seed carries the same id as the stored row.
            section.media = MediaEdit::image(
                {newLocalId(), ImageEdit::Source::remote(*published.image), ImageEdit::UploaderStatus::uploaded});
        } else if (published.video) {
            section.media = MediaEdit::video({published.video->id});
        }
        seed.sections.push_back(std::move(section));
    }
    storeTipEdit(seed);
    return seed;
}

ResultsCollection<TipEditSeed> TipEditDataStore::tipEdits(const TipEditPredicate& predicate) {
    return database_->results<TipEditSeed>(
        [predicate](DatabaseConnection& connection) { return readTipEdits(connection, predicate); });
}

std::shared_ptr<HandlerToken> TipEditDataStore::observeTipEdits(const TipEditPredicate& predicate,
                                                                TipEditHandler handler) {
    // The reader runs again after changes, long after this call has returned, so it holds its own
    // copy of the predicate. The observation is tied to the draft table although the reader also
    // uses the other two; changes made only there need markChanged.
    return database_->observe<TipEditSeed>(
        tipEditsTable, [predicate](DatabaseConnection& connection) { return readTipEdits(connection, predicate); },
        std::move(handler));
}

std::shared_ptr<HandlerToken> TipEditDataStore::observeImageEdits(const ImageEditPredicate& predicate,
                                                                  ImageEditHandler handler) {
    // Tied to the image edits' own table, so a change to a draft's title alone does not concern
    // it.
    return database_->observe<ImageEdit>(
        imageEditsTable, [predicate](DatabaseConnection& connection) { return readImageEdits(connection, predicate); },
        std::move(handler));
}

void TipEditDataStore::storeTipEdit(const TipEditSeed& seed) {
    database_->write([&](DatabaseConnection& connection) {
        write(connection, seed);
        // The drafts' observers read the image edits too.
        connection.markChanged(tipEditsTable);
    });
}

void TipEditDataStore::updateImageEdit(const ImageEdit& imageEdit) {
    database_->write([&](DatabaseConnection& connection) {
        // An update and not an upsert: when the editor has dropped an image whose upload is still
        // running, the late progress finds no row and does not bring the image edit back. The
        // draft and position are left as storeTipEdit set them.
        auto update = connection.prepare(
            "UPDATE image_edits SET source_kind = ?2, local_path = ?3, image_id = ?4, image_url = ?5, "
            "image_url_query = ?6, uploader_status = ?7 WHERE local_id = ?1");
        update.bindText(1, imageEdit.localId);
        // The source takes ?2 to ?6, which leaves ?7 for the status.
        bindSource(update, 2, imageEdit.source);
        update.bindInt64(7, static_cast<std::int64_t>(imageEdit.uploaderStatus));
        update.run();
        // The statement touches no draft row, so drafts' observers would miss it without the mark.
        // The check on changed rows spares them a report when the id is unknown.
        if (connection.changes() > 0) connection.markChanged(tipEditsTable);
    });
}

void TipEditDataStore::deleteTipEdits(const TipEditPredicate& predicate) {
    database_->write([&](DatabaseConnection& connection) {
        if (const auto* local = predicate.as<TipEditPredicate::LocalId>()) {
            // Image edits and sections carry the draft's local id themselves, so each statement
            // can find its rows without the others.
            for (const auto* sql : {"DELETE FROM image_edits WHERE tip_local_id = ?1",
                                    "DELETE FROM tip_edit_sections WHERE tip_local_id = ?1",
                                    "DELETE FROM tip_edits WHERE local_id = ?1"}) {
                auto remove = connection.prepare(sql);
                remove.bindText(1, local->localId);
                remove.run();
            }
            return;
        }
        // Drafts never tied to a published tip have NULL here, which equals no number in SQL, so
        // they are not matched.
        const auto remoteId = predicate.as<TipEditPredicate::RemoteId>()->remoteId;
        // The draft rows must go last: the first two statements find their rows through them, and
        // with the drafts already gone they would match nothing and leave image edits and sections
        // behind.
        for (const auto* sql :
             {"DELETE FROM image_edits WHERE tip_local_id IN (SELECT local_id FROM tip_edits WHERE remote_id = ?1)",
              "DELETE FROM tip_edit_sections WHERE tip_local_id IN "
              "(SELECT local_id FROM tip_edits WHERE remote_id = ?1)",
              "DELETE FROM tip_edits WHERE remote_id = ?1"}) {
            auto remove = connection.prepare(sql);
            remove.bindInt64(1, remoteId);
            remove.run();
        }
    });
}

} // namespace Storehold
