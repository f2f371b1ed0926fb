/*
 * Builds the error footer as a vertical stack tied to the view's edges, and computes the same
 * block's height without a view. The constructor makes and styles the parts, setUp() adds and
 * spaces them, and configure() fills in the texts. Layout and measurement read the same constants,
 * text styles and button configuration, so a changed margin or gap reaches both. An added element
 * or gap, however, has to be entered in height() by hand. A tap on the button travels through
 * retryButtonTapped() to the delegate.
 */
#include "TesselAppBase/Main/Views/ErrorCollectionReusableView.hpp"

#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"
#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Components/LumoVectorView.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Controls/UIControlEvent.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Text/NSStringDrawingOptions.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIEdgeInsets+Uniform.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIScreen+Ceil.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIStackView+Utils.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewDelegate.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewModelProtocol.hpp"
#include "TesselResources/Main/R.hpp"

#include <limits>
#include <optional>
#include <string_view>

namespace TesselAppBase {

namespace detail {

// Uniform, so it takes 80 points from the width left to the texts and adds 80 to the height: a
// footer 375 wide leaves 295 for text.
constexpr UIKit::UIEdgeInsets errorFooterMargins = makeUIEdgeInsets(40);
// Each of the three spacings is named for the element above its gap: 16 below the image, 8 below
// the title and 24 below the subtitle.
constexpr CoreGraphics::CGFloat errorFooterImageSpacing = 16;
constexpr CoreGraphics::CGFloat errorFooterTextSpacing = 8;
constexpr CoreGraphics::CGFloat errorFooterButtonSpacing = 24;
constexpr CoreGraphics::CGSize errorFooterImageSize{160, 120};
constexpr LumoCore::LumoTextStyle errorFooterTitleTextStyle = LumoCore::LumoTextStyle::title20Semibold();
constexpr LumoCore::LumoTextStyle errorFooterSubtitleTextStyle = LumoCore::LumoTextStyle::body16();

// Built on the first call and then shared by the live buttons and height(), so both start from the
// same button style.
const LumoCore::LumoButton::Configuration& errorFooterRetryButtonConfig() {
    static const LumoCore::LumoButton::Configuration configuration = LumoCore::LumoButton::Configuration::primaryGray();
    return configuration;
}

// The height a label of unlimited lines gives the text at that width, on the main screen's
// pixel grid as a label rounds it.
CoreGraphics::CGFloat errorFooterTextHeight(std::string_view text, const LumoCore::LumoTextStyle& textStyle,
                                            CoreGraphics::CGFloat width) {
    const UIKit::NSAttributedString attributed =
        LumoCore::makeNSAttributedString(text, textStyle, std::nullopt, std::nullopt);
    // The line fragment option makes the text wrap at the width; without it the text would be
    // measured as a single line. The unbounded height keeps long text from being cut off in the
    // measurement.
    const CoreGraphics::CGRect bounds =
        attributed.boundingRect({width, std::numeric_limits<CoreGraphics::CGFloat>::max()},
                                UIKit::NSStringDrawingOptions::usesLineFragmentOrigin());
    // Rounds up so the last line is not clipped: at a screen scale of 2, a measured 47.1 becomes
    // 47.5.
    return ceilForScreenScale(UIKit::UIScreen::main(), bounds.size.height);
}

// Zero lines means no limit. height() depends on this, because it counts every wrapped line; a
// line limit here would make the measured footer taller than the shown one.
std::shared_ptr<LumoCore::LumoLabel> makeErrorFooterLabel(const LumoCore::LumoTextStyle& textStyle) {
    auto label = UIKit::make<LumoCore::LumoLabel>(textStyle, std::nullopt, std::nullopt);
    label->setAdjustsFontForContentSizeCategory(true);
    label->setNumberOfLines(0);
    label->setTextAlignment(UIKit::NSTextAlignment::center);
    return label;
}

} // namespace detail

ErrorCollectionReusableView::ErrorCollectionReusableView() : ErrorCollectionReusableView(CoreGraphics::CGRect::zero()) {}

// The button is not made here: its tap target comes from weak_from_this(), which is empty until a
// shared_ptr owns the view. It is left to the first retryButton() call after construction.
ErrorCollectionReusableView::ErrorCollectionReusableView(const CoreGraphics::CGRect& frame)
    : UIKit::UICollectionReusableView(frame),
      rootStackView_(UIKit::make<UIKit::UIStackView>()),
      imageView_(UIKit::make<LumoCore::LumoVectorView>()),
      titleLabel_(detail::makeErrorFooterLabel(detail::errorFooterTitleTextStyle)),
      subtitleLabel_(detail::makeErrorFooterLabel(detail::errorFooterSubtitleTextStyle)) {
    rootStackView_->setAxis(UIKit::UILayoutConstraintAxis::vertical);
    rootStackView_->setAlignment(UIKit::UIStackView::Alignment::center);
    // Without this flag the stack view would ignore the margins set next when it places its
    // arranged views.
    rootStackView_->setLayoutMarginsRelativeArrangement(true);
    rootStackView_->setLayoutMargins(detail::errorFooterMargins);
    // Otherwise the constraints derived from the autoresizing mask would conflict with the edge
    // constraints from layoutComponents().
    rootStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);

    imageView_->setImage(TesselResources::R::image::premium_gifts_error_header());
    // The view has no scaling style, so the illustration keeps this size at every text size.
    imageView_->setTargetContentSize(detail::errorFooterImageSize);

    setBackgroundColor(UIKit::UIColor::clear());
}

ErrorCollectionReusableView::~ErrorCollectionReusableView() = default;

// The order matters: constraints between the stack and this view can be activated only once both
// are in one hierarchy, and custom spacing applies to views already arranged in the stack.
void ErrorCollectionReusableView::setUp() {
    UIKit::UICollectionReusableView::setUp();
    addComponents();
    layoutComponents();
}

const std::shared_ptr<LumoCore::LumoButton>& ErrorCollectionReusableView::retryButton() {
    if (!retryButton_) {
        retryButton_ = UIKit::make<LumoCore::LumoButton>(detail::errorFooterRetryButtonConfig());
        // This view owns the button, so a weak target avoids an ownership cycle. The action
        // captures nothing and finds the view through the target it is handed; the tap is dropped
        // if either cast fails.
        retryButton_->addTarget(
            weak_from_this(), UIKit::Selector("retryButtonTapped:"),
            [](UIKit::UIResponder& target, UIKit::UIControl& sender) {
                auto* view = dynamic_cast<ErrorCollectionReusableView*>(&target);
                auto* button = dynamic_cast<LumoCore::LumoButton*>(&sender);
                if (view && button) view->retryButtonTapped(*button);
            },
            UIKit::UIControlEvent::touchUpInside());
    }
    return retryButton_;
}

void ErrorCollectionReusableView::addComponents() {
    addSubview(rootStackView_);
    // List order is the order from top to bottom, and the gaps set in layoutComponents() and
    // summed in height() assume it.
    addArrangedSubviews(*rootStackView_, {imageView_, titleLabel_, subtitleLabel_, retryButton()});
}

void ErrorCollectionReusableView::layoutComponents() {
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*rootStackView_, *this));
    // Custom spacing is the gap after the given view, so the button, which comes last, needs none.
    rootStackView_->setCustomSpacing(detail::errorFooterImageSpacing, imageView_);
    rootStackView_->setCustomSpacing(detail::errorFooterTextSpacing, titleLabel_);
    rootStackView_->setCustomSpacing(detail::errorFooterButtonSpacing, subtitleLabel_);
}

void ErrorCollectionReusableView::configure(const ErrorCollectionReusableViewModelProtocol& viewModel) {
    titleLabel_->setText(viewModel.title());
    subtitleLabel_->setText(viewModel.subtitle());
    // Going through retryButton() rather than the field means the button exists even if this is
    // the first use of it.
    retryButton()->modifyLabel([&](LumoCore::LumoControl::LabelStore& label) {
        label.setValue(viewModel.retryButtonTitle(), UIKit::UIControlState::normal());
    });
}

void ErrorCollectionReusableView::retryButtonTapped(LumoCore::LumoButton& sender) {
    // The locked pointer keeps the delegate alive for the length of the call, even if its last
    // other owner lets go meanwhile.
    if (auto delegate = delegate_.lock()) delegate->errorCollectionReusableViewDidTapRetry(*this, sender);
}

CoreGraphics::CGFloat ErrorCollectionReusableView::height(CoreGraphics::CGFloat width,
                                                          const ErrorCollectionReusableViewModelProtocol& viewModel,
                                                          const UIKit::UITraitCollection& traitCollection) {
    constexpr UIKit::UIEdgeInsets margins = detail::errorFooterMargins;
    // No room beside the margins measures as 0, which sets no width limit.
    const CoreGraphics::CGFloat available = width - (margins.left + margins.right);
    // A width of 60 would give 60 - 80 = -20, which becomes 0 here.
    const CoreGraphics::CGFloat textWidth = available > 0 ? available : 0;

    const CoreGraphics::CGFloat titleHeight =
        detail::errorFooterTextHeight(viewModel.title(), detail::errorFooterTitleTextStyle, textWidth);
    const CoreGraphics::CGFloat subtitleHeight =
        detail::errorFooterTextHeight(viewModel.subtitle(), detail::errorFooterSubtitleTextStyle, textWidth);

    // A copy, because writing this model's title into the shared configuration would carry it into
    // every button made later. The title goes into the normal state, as in configure(), and the
    // size is asked for that same state.
    LumoCore::LumoButton::Configuration button = detail::errorFooterRetryButtonConfig();
    button.label.setValue(viewModel.retryButtonTitle(), UIKit::UIControlState::normal());
    const CoreGraphics::CGFloat buttonHeight =
        LumoCore::LumoButton::preferredSize(button, traitCollection, UIKit::UIControlState::normal()).height;

    // Comes to 40 + 40 + 16 + 8 + 24 = 128. With the image's 120 that is 248 before texts and
    // button; a title of 24, a subtitle of 40 and a button of 44 would give 356.
    constexpr CoreGraphics::CGFloat fixedHeight = margins.top + margins.bottom + detail::errorFooterImageSpacing +
                                                  detail::errorFooterTextSpacing + detail::errorFooterButtonSpacing;
    return detail::errorFooterImageSize.height + titleHeight + subtitleHeight + buttonHeight + fixedHeight;
}

} // namespace TesselAppBase
