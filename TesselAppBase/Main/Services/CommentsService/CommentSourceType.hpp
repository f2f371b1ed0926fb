#pragma once

#include <cstdint>
#include <variant>

namespace TesselAppBase {

// The item a comment list belongs to. A recipe and a tip with the same id are different sources.
class CommentSourceType {
public:
    struct Recipe {
        std::int64_t id = 0;
        friend bool operator==(const Recipe&, const Recipe&) = default;
    };
    struct Tip {
        std::int64_t id = 0;
        friend bool operator==(const Tip&, const Tip&) = default;
    };

    static CommentSourceType recipe(std::int64_t id) { return CommentSourceType(Recipe{id}); }
    static CommentSourceType tip(std::int64_t id) { return CommentSourceType(Tip{id}); }

    bool isRecipe() const { return std::holds_alternative<Recipe>(value_); }
    bool isTip() const { return std::holds_alternative<Tip>(value_); }
    const Recipe& asRecipe() const { return std::get<Recipe>(value_); }
    const Tip& asTip() const { return std::get<Tip>(value_); }

    friend bool operator==(const CommentSourceType&, const CommentSourceType&) = default;

private:
    explicit CommentSourceType(std::variant<Recipe, Tip> value) : value_(value) {}

    std::variant<Recipe, Tip> value_;
};

} // namespace TesselAppBase
