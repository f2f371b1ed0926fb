#pragma once

#include "Outside/Entityset/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Entityset {

// An image of a draft section and the progress of its upload. Its record lives beside the draft,
// so the uploader can update it while the draft is being edited.
struct ImageEdit {
    // Where the image is now: a local file (its path) until the upload has put it on the image
    // server, then the server's image.
    class Source {
    public:
        struct Local {
            std::string path;
            friend bool operator==(const Local&, const Local&) = default;
        };
        struct Remote {
            Image image;
            friend bool operator==(const Remote&, const Remote&) = default;
        };

        static Source local(std::string path) { return Source(Local{std::move(path)}); }
        static Source remote(Image image) { return Source(Remote{std::move(image)}); }

        template <class Case>
        bool is() const {
            return std::holds_alternative<Case>(value_);
        }
        template <class Case>
        const Case* as() const {
            return std::get_if<Case>(&value_);
        }
        bool isLocal() const { return is<Local>(); }

        friend bool operator==(const Source&, const Source&) = default;

    private:
        template <class Case>
        explicit Source(Case value) : value_(std::move(value)) {}

        std::variant<Local, Remote> value_;
    };

    // The third case means that the upload failed.
    enum class UploaderStatus : std::uint8_t { pending, uploading, failed, uploaded };

    // The record's own identifier, made by the store.
    std::string localId{};
    Source source = Source::local({});
    UploaderStatus uploaderStatus = UploaderStatus::pending;

    // The server's identifier of the image once the source is remote; absent while it is local.
    std::optional<std::string> remoteID() const {
        if (const auto* remote = source.as<Source::Remote>()) return remote->image.id;
        return std::nullopt;
    }

    friend bool operator==(const ImageEdit&, const ImageEdit&) = default;
};

} // namespace Entityset
