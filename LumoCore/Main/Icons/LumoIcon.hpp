#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LumoCore {

// A design-system icon: the name of an image asset in LumoCore's bundle ("Icon/ChevronBack").
// Holds no picture; equal and hashed by the name alone.
class LumoIcon {
public:
    // Any name, stored unchecked (empty included).
    explicit LumoIcon(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& assetName() const { return assetName_; }

    // A square icon size in points; any size is kept as given.
    class Size {
    public:
        constexpr explicit Size(CoreGraphics::CGSize rawValue) : rawValue_(rawValue) {}
        // init?(rawValue:) of a raw-value type: never fails.
        static constexpr std::optional<Size> fromRawValue(CoreGraphics::CGSize rawValue) { return Size(rawValue); }

        constexpr CoreGraphics::CGSize rawValue() const { return rawValue_; }

        static constexpr Size small() { return Size({16, 16}); }
        static constexpr Size medium() { return Size({20, 20}); }
        static constexpr Size regular() { return Size({24, 24}); }

        friend constexpr bool operator==(const Size&, const Size&) = default;

    private:
        CoreGraphics::CGSize rawValue_;
    };

    // The icon set. Each asset name is "Icon/" and the name with a capital first letter, a
    // trailing "Selected" written "_Selected" ("Icon/Bookmark_Selected"); switch_ is "Icon/Switch".
    static const LumoIcon& activity();
    static const LumoIcon& activitySelected();
    static const LumoIcon& addAttachment();
    static const LumoIcon& addCollection();
    static const LumoIcon& addComment();
    static const LumoIcon& addCooksnap();
    static const LumoIcon& addQuestion();
    static const LumoIcon& addReaction();
    static const LumoIcon& addRecipe();
    static const LumoIcon& addTip();
    static const LumoIcon& addUser();
    static const LumoIcon& addedUser();
    static const LumoIcon& answer();
    static const LumoIcon& apple();
    static const LumoIcon& arrowBack();
    static const LumoIcon& arrowDown();
    static const LumoIcon& arrowDownRight();
    static const LumoIcon& arrowForward();
    static const LumoIcon& arrowLeft();
    static const LumoIcon& arrowRight();
    static const LumoIcon& arrowTrendDown();
    static const LumoIcon& arrowTrendUp();
    static const LumoIcon& arrowUp();
    static const LumoIcon& arrowUpRight();
    static const LumoIcon& attachment();
    static const LumoIcon& award();
    static const LumoIcon& bin();
    static const LumoIcon& bookmark();
    static const LumoIcon& bookmarkSelected();
    static const LumoIcon& bookmarks();
    static const LumoIcon& bookmarksSelected();
    static const LumoIcon& camera();
    static const LumoIcon& capture();
    static const LumoIcon& captureVideo();
    static const LumoIcon& chart();
    static const LumoIcon& chartSelected();
    static const LumoIcon& chat();
    static const LumoIcon& check();
    static const LumoIcon& checkCircle();
    static const LumoIcon& chevronBack();
    static const LumoIcon& chevronDown();
    static const LumoIcon& chevronForward();
    static const LumoIcon& chevronLeft();
    static const LumoIcon& chevronRight();
    static const LumoIcon& chevronUp();
    static const LumoIcon& close();
    static const LumoIcon& closeCircle();
    static const LumoIcon& collection();
    static const LumoIcon& comment();
    static const LumoIcon& cooksnap();
    static const LumoIcon& copy();
    static const LumoIcon& crop();
    static const LumoIcon& download();
    static const LumoIcon& edit();
    static const LumoIcon& email();
    static const LumoIcon& eye();
    static const LumoIcon& eyeOff();
    static const LumoIcon& facebook();
    static const LumoIcon& filter();
    static const LumoIcon& filterSelected();
    static const LumoIcon& flash();
    static const LumoIcon& flashAuto();
    static const LumoIcon& flashOff();
    static const LumoIcon& globe();
    static const LumoIcon& google();
    static const LumoIcon& home();
    static const LumoIcon& homeSelected();
    static const LumoIcon& image();
    static const LumoIcon& instagramPost();
    static const LumoIcon& instagramStory();
    static const LumoIcon& like();
    static const LumoIcon& likeSelected();
    static const LumoIcon& link();
    static const LumoIcon& locked();
    static const LumoIcon& magicWand();
    static const LumoIcon& mailru();
    static const LumoIcon& microphone();
    static const LumoIcon& moveBars();
    static const LumoIcon& notification();
    static const LumoIcon& notificationSelected();
    static const LumoIcon& okru();
    static const LumoIcon& overflow();
    static const LumoIcon& pauseCircle();
    static const LumoIcon& phone();
    static const LumoIcon& pin();
    static const LumoIcon& play();
    static const LumoIcon& playCircle();
    static const LumoIcon& plus();
    static const LumoIcon& plusCircle();
    static const LumoIcon& plusCreate();
    static const LumoIcon& plusCreateSelected();
    static const LumoIcon& premium();
    static const LumoIcon& premiumRank1();
    static const LumoIcon& premiumRank2();
    static const LumoIcon& premiumRank3();
    static const LumoIcon& print();
    static const LumoIcon& question();
    static const LumoIcon& recipe();
    static const LumoIcon& redo();
    static const LumoIcon& rotate();
    static const LumoIcon& search();
    static const LumoIcon& searchSelected();
    static const LumoIcon& send();
    static const LumoIcon& settings();
    static const LumoIcon& settingsSelected();
    static const LumoIcon& share();
    static const LumoIcon& stopCircle();
    static const LumoIcon& switch_();
    static const LumoIcon& telegram();
    static const LumoIcon& time();
    static const LumoIcon& tip();
    static const LumoIcon& twitter();
    static const LumoIcon& undo();
    static const LumoIcon& user();
    static const LumoIcon& users();
    static const LumoIcon& videoCamera();
    static const LumoIcon& vk();
    static const LumoIcon& wechat();
    static const LumoIcon& weibo();
    static const LumoIcon& whatsapp();

    // Every icon above, in that order (by character code of the names).
    static const std::vector<LumoIcon>& allIcons();

    friend bool operator==(const LumoIcon&, const LumoIcon&) = default;

private:
    std::string assetName_;
};

} // namespace LumoCore

template <>
struct std::hash<LumoCore::LumoIcon> {
    std::size_t operator()(const LumoCore::LumoIcon& icon) const noexcept {
        return std::hash<std::string>{}(icon.assetName());
    }
};
