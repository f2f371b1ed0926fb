#include "LumoCore/Main/Icons/LumoIcon.hpp"

namespace LumoCore {

const LumoIcon& LumoIcon::activity() {
    static const LumoIcon icon("Icon/Activity");
    return icon;
}

const LumoIcon& LumoIcon::activitySelected() {
    static const LumoIcon icon("Icon/Activity_Selected");
    return icon;
}

const LumoIcon& LumoIcon::addAttachment() {
    static const LumoIcon icon("Icon/AddAttachment");
    return icon;
}

const LumoIcon& LumoIcon::addCollection() {
    static const LumoIcon icon("Icon/AddCollection");
    return icon;
}

const LumoIcon& LumoIcon::addComment() {
    static const LumoIcon icon("Icon/AddComment");
    return icon;
}

const LumoIcon& LumoIcon::addCooksnap() {
    static const LumoIcon icon("Icon/AddCooksnap");
    return icon;
}

const LumoIcon& LumoIcon::addQuestion() {
    static const LumoIcon icon("Icon/AddQuestion");
    return icon;
}

const LumoIcon& LumoIcon::addReaction() {
    static const LumoIcon icon("Icon/AddReaction");
    return icon;
}

const LumoIcon& LumoIcon::addRecipe() {
    static const LumoIcon icon("Icon/AddRecipe");
    return icon;
}

const LumoIcon& LumoIcon::addTip() {
    static const LumoIcon icon("Icon/AddTip");
    return icon;
}

const LumoIcon& LumoIcon::addUser() {
    static const LumoIcon icon("Icon/AddUser");
    return icon;
}

const LumoIcon& LumoIcon::addedUser() {
    static const LumoIcon icon("Icon/AddedUser");
    return icon;
}

const LumoIcon& LumoIcon::answer() {
    static const LumoIcon icon("Icon/Answer");
    return icon;
}

const LumoIcon& LumoIcon::apple() {
    static const LumoIcon icon("Icon/Apple");
    return icon;
}

const LumoIcon& LumoIcon::arrowBack() {
    static const LumoIcon icon("Icon/ArrowBack");
    return icon;
}

const LumoIcon& LumoIcon::arrowDown() {
    static const LumoIcon icon("Icon/ArrowDown");
    return icon;
}

const LumoIcon& LumoIcon::arrowDownRight() {
    static const LumoIcon icon("Icon/ArrowDownRight");
    return icon;
}

const LumoIcon& LumoIcon::arrowForward() {
    static const LumoIcon icon("Icon/ArrowForward");
    return icon;
}

const LumoIcon& LumoIcon::arrowLeft() {
    static const LumoIcon icon("Icon/ArrowLeft");
    return icon;
}

const LumoIcon& LumoIcon::arrowRight() {
    static const LumoIcon icon("Icon/ArrowRight");
    return icon;
}

const LumoIcon& LumoIcon::arrowTrendDown() {
    static const LumoIcon icon("Icon/ArrowTrendDown");
    return icon;
}

const LumoIcon& LumoIcon::arrowTrendUp() {
    static const LumoIcon icon("Icon/ArrowTrendUp");
    return icon;
}

const LumoIcon& LumoIcon::arrowUp() {
    static const LumoIcon icon("Icon/ArrowUp");
    return icon;
}

const LumoIcon& LumoIcon::arrowUpRight() {
    static const LumoIcon icon("Icon/ArrowUpRight");
    return icon;
}

const LumoIcon& LumoIcon::attachment() {
    static const LumoIcon icon("Icon/Attachment");
    return icon;
}

const LumoIcon& LumoIcon::award() {
    static const LumoIcon icon("Icon/Award");
    return icon;
}

const LumoIcon& LumoIcon::bin() {
    static const LumoIcon icon("Icon/Bin");
    return icon;
}

const LumoIcon& LumoIcon::bookmark() {
    static const LumoIcon icon("Icon/Bookmark");
    return icon;
}

const LumoIcon& LumoIcon::bookmarkSelected() {
    static const LumoIcon icon("Icon/Bookmark_Selected");
    return icon;
}

const LumoIcon& LumoIcon::bookmarks() {
    static const LumoIcon icon("Icon/Bookmarks");
    return icon;
}

const LumoIcon& LumoIcon::bookmarksSelected() {
    static const LumoIcon icon("Icon/Bookmarks_Selected");
    return icon;
}

const LumoIcon& LumoIcon::camera() {
    static const LumoIcon icon("Icon/Camera");
    return icon;
}

const LumoIcon& LumoIcon::capture() {
    static const LumoIcon icon("Icon/Capture");
    return icon;
}

const LumoIcon& LumoIcon::captureVideo() {
    static const LumoIcon icon("Icon/CaptureVideo");
    return icon;
}

const LumoIcon& LumoIcon::chart() {
    static const LumoIcon icon("Icon/Chart");
    return icon;
}

const LumoIcon& LumoIcon::chartSelected() {
    static const LumoIcon icon("Icon/Chart_Selected");
    return icon;
}

const LumoIcon& LumoIcon::chat() {
    static const LumoIcon icon("Icon/Chat");
    return icon;
}

const LumoIcon& LumoIcon::check() {
    static const LumoIcon icon("Icon/Check");
    return icon;
}

const LumoIcon& LumoIcon::checkCircle() {
    static const LumoIcon icon("Icon/CheckCircle");
    return icon;
}

const LumoIcon& LumoIcon::chevronBack() {
    static const LumoIcon icon("Icon/ChevronBack");
    return icon;
}

const LumoIcon& LumoIcon::chevronDown() {
    static const LumoIcon icon("Icon/ChevronDown");
    return icon;
}

const LumoIcon& LumoIcon::chevronForward() {
    static const LumoIcon icon("Icon/ChevronForward");
    return icon;
}

const LumoIcon& LumoIcon::chevronLeft() {
    static const LumoIcon icon("Icon/ChevronLeft");
    return icon;
}

const LumoIcon& LumoIcon::chevronRight() {
    static const LumoIcon icon("Icon/ChevronRight");
    return icon;
}

const LumoIcon& LumoIcon::chevronUp() {
    static const LumoIcon icon("Icon/ChevronUp");
    return icon;
}

const LumoIcon& LumoIcon::close() {
    static const LumoIcon icon("Icon/Close");
    return icon;
}

const LumoIcon& LumoIcon::closeCircle() {
    static const LumoIcon icon("Icon/CloseCircle");
    return icon;
}

const LumoIcon& LumoIcon::collection() {
    static const LumoIcon icon("Icon/Collection");
    return icon;
}

const LumoIcon& LumoIcon::comment() {
    static const LumoIcon icon("Icon/Comment");
    return icon;
}

const LumoIcon& LumoIcon::cooksnap() {
    static const LumoIcon icon("Icon/Cooksnap");
    return icon;
}

const LumoIcon& LumoIcon::copy() {
    static const LumoIcon icon("Icon/Copy");
    return icon;
}

const LumoIcon& LumoIcon::crop() {
    static const LumoIcon icon("Icon/Crop");
    return icon;
}

const LumoIcon& LumoIcon::download() {
    static const LumoIcon icon("Icon/Download");
    return icon;
}

const LumoIcon& LumoIcon::edit() {
    static const LumoIcon icon("Icon/Edit");
    return icon;
}

const LumoIcon& LumoIcon::email() {
    static const LumoIcon icon("Icon/Email");
    return icon;
}

const LumoIcon& LumoIcon::eye() {
    static const LumoIcon icon("Icon/Eye");
    return icon;
}

const LumoIcon& LumoIcon::eyeOff() {
    static const LumoIcon icon("Icon/EyeOff");
    return icon;
}

const LumoIcon& LumoIcon::facebook() {
    static const LumoIcon icon("Icon/Facebook");
    return icon;
}

const LumoIcon& LumoIcon::filter() {
    static const LumoIcon icon("Icon/Filter");
    return icon;
}

const LumoIcon& LumoIcon::filterSelected() {
    static const LumoIcon icon("Icon/Filter_Selected");
    return icon;
}

const LumoIcon& LumoIcon::flash() {
    static const LumoIcon icon("Icon/Flash");
    return icon;
}

const LumoIcon& LumoIcon::flashAuto() {
    static const LumoIcon icon("Icon/FlashAuto");
    return icon;
}

const LumoIcon& LumoIcon::flashOff() {
    static const LumoIcon icon("Icon/FlashOff");
    return icon;
}

const LumoIcon& LumoIcon::globe() {
    static const LumoIcon icon("Icon/Globe");
    return icon;
}

const LumoIcon& LumoIcon::google() {
    static const LumoIcon icon("Icon/Google");
    return icon;
}

const LumoIcon& LumoIcon::home() {
    static const LumoIcon icon("Icon/Home");
    return icon;
}

const LumoIcon& LumoIcon::homeSelected() {
    static const LumoIcon icon("Icon/Home_Selected");
    return icon;
}

const LumoIcon& LumoIcon::image() {
    static const LumoIcon icon("Icon/Image");
    return icon;
}

const LumoIcon& LumoIcon::instagramPost() {
    static const LumoIcon icon("Icon/InstagramPost");
    return icon;
}

const LumoIcon& LumoIcon::instagramStory() {
    static const LumoIcon icon("Icon/InstagramStory");
    return icon;
}

const LumoIcon& LumoIcon::like() {
    static const LumoIcon icon("Icon/Like");
    return icon;
}

const LumoIcon& LumoIcon::likeSelected() {
    static const LumoIcon icon("Icon/Like_Selected");
    return icon;
}

const LumoIcon& LumoIcon::link() {
    static const LumoIcon icon("Icon/Link");
    return icon;
}

const LumoIcon& LumoIcon::locked() {
    static const LumoIcon icon("Icon/Locked");
    return icon;
}

const LumoIcon& LumoIcon::magicWand() {
    static const LumoIcon icon("Icon/MagicWand");
    return icon;
}

const LumoIcon& LumoIcon::mailru() {
    static const LumoIcon icon("Icon/Mailru");
    return icon;
}

const LumoIcon& LumoIcon::microphone() {
    static const LumoIcon icon("Icon/Microphone");
    return icon;
}

const LumoIcon& LumoIcon::moveBars() {
    static const LumoIcon icon("Icon/MoveBars");
    return icon;
}

const LumoIcon& LumoIcon::notification() {
    static const LumoIcon icon("Icon/Notification");
    return icon;
}

const LumoIcon& LumoIcon::notificationSelected() {
    static const LumoIcon icon("Icon/Notification_Selected");
    return icon;
}

const LumoIcon& LumoIcon::okru() {
    static const LumoIcon icon("Icon/Okru");
    return icon;
}

const LumoIcon& LumoIcon::overflow() {
    static const LumoIcon icon("Icon/Overflow");
    return icon;
}

const LumoIcon& LumoIcon::pauseCircle() {
    static const LumoIcon icon("Icon/PauseCircle");
    return icon;
}

const LumoIcon& LumoIcon::phone() {
    static const LumoIcon icon("Icon/Phone");
    return icon;
}

const LumoIcon& LumoIcon::pin() {
    static const LumoIcon icon("Icon/Pin");
    return icon;
}

const LumoIcon& LumoIcon::play() {
    static const LumoIcon icon("Icon/Play");
    return icon;
}

const LumoIcon& LumoIcon::playCircle() {
    static const LumoIcon icon("Icon/PlayCircle");
    return icon;
}

const LumoIcon& LumoIcon::plus() {
    static const LumoIcon icon("Icon/Plus");
    return icon;
}

const LumoIcon& LumoIcon::plusCircle() {
    static const LumoIcon icon("Icon/PlusCircle");
    return icon;
}

const LumoIcon& LumoIcon::plusCreate() {
    static const LumoIcon icon("Icon/PlusCreate");
    return icon;
}

const LumoIcon& LumoIcon::plusCreateSelected() {
    static const LumoIcon icon("Icon/PlusCreate_Selected");
    return icon;
}

const LumoIcon& LumoIcon::premium() {
    static const LumoIcon icon("Icon/Premium");
    return icon;
}

const LumoIcon& LumoIcon::premiumRank1() {
    static const LumoIcon icon("Icon/PremiumRank1");
    return icon;
}

const LumoIcon& LumoIcon::premiumRank2() {
    static const LumoIcon icon("Icon/PremiumRank2");
    return icon;
}

const LumoIcon& LumoIcon::premiumRank3() {
    static const LumoIcon icon("Icon/PremiumRank3");
    return icon;
}

const LumoIcon& LumoIcon::print() {
    static const LumoIcon icon("Icon/Print");
    return icon;
}

const LumoIcon& LumoIcon::question() {
    static const LumoIcon icon("Icon/Question");
    return icon;
}

const LumoIcon& LumoIcon::recipe() {
    static const LumoIcon icon("Icon/Recipe");
    return icon;
}

const LumoIcon& LumoIcon::redo() {
    static const LumoIcon icon("Icon/Redo");
    return icon;
}

const LumoIcon& LumoIcon::rotate() {
    static const LumoIcon icon("Icon/Rotate");
    return icon;
}

const LumoIcon& LumoIcon::search() {
    static const LumoIcon icon("Icon/Search");
    return icon;
}

const LumoIcon& LumoIcon::searchSelected() {
    static const LumoIcon icon("Icon/Search_Selected");
    return icon;
}

const LumoIcon& LumoIcon::send() {
    static const LumoIcon icon("Icon/Send");
    return icon;
}

const LumoIcon& LumoIcon::settings() {
    static const LumoIcon icon("Icon/Settings");
    return icon;
}

const LumoIcon& LumoIcon::settingsSelected() {
    static const LumoIcon icon("Icon/Settings_Selected");
    return icon;
}

const LumoIcon& LumoIcon::share() {
    static const LumoIcon icon("Icon/Share");
    return icon;
}

const LumoIcon& LumoIcon::stopCircle() {
    static const LumoIcon icon("Icon/StopCircle");
    return icon;
}

const LumoIcon& LumoIcon::switch_() {
    static const LumoIcon icon("Icon/Switch");
    return icon;
}

const LumoIcon& LumoIcon::telegram() {
    static const LumoIcon icon("Icon/Telegram");
    return icon;
}

const LumoIcon& LumoIcon::time() {
    static const LumoIcon icon("Icon/Time");
    return icon;
}

const LumoIcon& LumoIcon::tip() {
    static const LumoIcon icon("Icon/Tip");
    return icon;
}

const LumoIcon& LumoIcon::twitter() {
    static const LumoIcon icon("Icon/Twitter");
    return icon;
}

const LumoIcon& LumoIcon::undo() {
    static const LumoIcon icon("Icon/Undo");
    return icon;
}

const LumoIcon& LumoIcon::user() {
    static const LumoIcon icon("Icon/User");
    return icon;
}

const LumoIcon& LumoIcon::users() {
    static const LumoIcon icon("Icon/Users");
    return icon;
}

const LumoIcon& LumoIcon::videoCamera() {
    static const LumoIcon icon("Icon/VideoCamera");
    return icon;
}

const LumoIcon& LumoIcon::vk() {
    static const LumoIcon icon("Icon/Vk");
    return icon;
}

const LumoIcon& LumoIcon::wechat() {
    static const LumoIcon icon("Icon/Wechat");
    return icon;
}

const LumoIcon& LumoIcon::weibo() {
    static const LumoIcon icon("Icon/Weibo");
    return icon;
}

const LumoIcon& LumoIcon::whatsapp() {
    static const LumoIcon icon("Icon/Whatsapp");
    return icon;
}

const std::vector<LumoIcon>& LumoIcon::allIcons() {
    static const std::vector<LumoIcon> icons{
        activity(), activitySelected(), addAttachment(), addCollection(), addComment(), addCooksnap(), addQuestion(),
        addReaction(), addRecipe(), addTip(), addUser(), addedUser(), answer(), apple(), arrowBack(), arrowDown(),
        arrowDownRight(), arrowForward(), arrowLeft(), arrowRight(), arrowTrendDown(), arrowTrendUp(), arrowUp(),
        arrowUpRight(), attachment(), award(), bin(), bookmark(), bookmarkSelected(), bookmarks(),
        bookmarksSelected(), camera(), capture(), captureVideo(), chart(), chartSelected(), chat(), check(),
        checkCircle(), chevronBack(), chevronDown(), chevronForward(), chevronLeft(), chevronRight(), chevronUp(),
        close(), closeCircle(), collection(), comment(), cooksnap(), copy(), crop(), download(), edit(), email(),
        eye(), eyeOff(), facebook(), filter(), filterSelected(), flash(), flashAuto(), flashOff(), globe(), google(),
        home(), homeSelected(), image(), instagramPost(), instagramStory(), like(), likeSelected(), link(), locked(),
        magicWand(), mailru(), microphone(), moveBars(), notification(), notificationSelected(), okru(), overflow(),
        pauseCircle(), phone(), pin(), play(), playCircle(), plus(), plusCircle(), plusCreate(),
        plusCreateSelected(), premium(), premiumRank1(), premiumRank2(), premiumRank3(), print(), question(),
        recipe(), redo(), rotate(), search(), searchSelected(), send(), settings(), settingsSelected(), share(),
        stopCircle(), switch_(), telegram(), time(), tip(), twitter(), undo(), user(), users(), videoCamera(), vk(),
        wechat(), weibo(), whatsapp()
    };
    return icons;
}

} // namespace LumoCore
