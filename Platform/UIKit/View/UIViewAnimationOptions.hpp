/*
 * Builds typed 64-bit masks for view animations and for keyframe animations. Each named option is
 * a constexpr function that shifts a number into place and wraps it through bits(), so an option
 * can be used in constant expressions and costs no stored state. The two structs derive from
 * OptionSet with different tags, which makes their bases unrelated types and keeps one mask from
 * being passed where the other is expected. Bits 0-5 and 9 mean the same in both; from bit 10 up
 * the layouts differ.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// Options of a view animation or transition, with the platform's bits: flags in the low bits,
// the curve in bits 16-19, the transition in bits 20-23, the frame rate in bits 24-27.
struct UIViewAnimationOptionsTag;
struct UIViewAnimationOptions : Base::OptionSet<UIViewAnimationOptionsTag, uint64_t> {
    using OptionSet::OptionSet;
    // Implicit on purpose: inherited constructors leave out the one that takes the base itself, so
    // without this a plain OptionSet value could not become this type again.
    constexpr UIViewAnimationOptions(OptionSet set) : OptionSet(set) {}

    // Takes the raw value unmasked and unchecked, so bits without a name here are passed on too.
    static constexpr UIViewAnimationOptions bits(uint64_t raw) { return UIViewAnimationOptions(raw); }

    static constexpr UIViewAnimationOptions layoutSubviews() { return bits(1u << 0); }
    static constexpr UIViewAnimationOptions allowUserInteraction() { return bits(1u << 1); }
    static constexpr UIViewAnimationOptions beginFromCurrentState() { return bits(1u << 2); }
    static constexpr UIViewAnimationOptions repeat() { return bits(1u << 3); }
    static constexpr UIViewAnimationOptions autoreverse() { return bits(1u << 4); }
    static constexpr UIViewAnimationOptions overrideInheritedDuration() { return bits(1u << 5); }
    static constexpr UIViewAnimationOptions overrideInheritedCurve() { return bits(1u << 6); }
    static constexpr UIViewAnimationOptions allowAnimatedContent() { return bits(1u << 7); }
    static constexpr UIViewAnimationOptions showHideTransitionViews() { return bits(1u << 8); }
    static constexpr UIViewAnimationOptions overrideInheritedOptions() { return bits(1u << 9); }

    // The curves are numbers in a field, not flags: easeIn (0x10000) united with easeOut (0x20000)
    // gives 0x30000, which is linear. Ease-in-out is zero, the same value as an empty mask, so it
    // can only be recognized by extracting the field and comparing.
    static constexpr UIViewAnimationOptions curveEaseInOut() { return bits(0u << 16); }
    static constexpr UIViewAnimationOptions curveEaseIn() { return bits(1u << 16); }
    static constexpr UIViewAnimationOptions curveEaseOut() { return bits(2u << 16); }
    static constexpr UIViewAnimationOptions curveLinear() { return bits(3u << 16); }

    // Also a numbered field: flipFromLeft (1) united with flipFromRight (2) reads as curlUp (3).
    // Set one transition at a time.
    static constexpr UIViewAnimationOptions transitionNone() { return bits(0u << 20); }
    static constexpr UIViewAnimationOptions transitionFlipFromLeft() { return bits(1u << 20); }
    static constexpr UIViewAnimationOptions transitionFlipFromRight() { return bits(2u << 20); }
    static constexpr UIViewAnimationOptions transitionCurlUp() { return bits(3u << 20); }
    static constexpr UIViewAnimationOptions transitionCurlDown() { return bits(4u << 20); }
    static constexpr UIViewAnimationOptions transitionCrossDissolve() { return bits(5u << 20); }
    static constexpr UIViewAnimationOptions transitionFlipFromTop() { return bits(6u << 20); }
    static constexpr UIViewAnimationOptions transitionFlipFromBottom() { return bits(7u << 20); }

    // These are codes, not rates: 60 is stored as 3 and 30 as 7. Since 7 contains both bits of 3,
    // a subset test for 60 also succeeds on a mask that holds 30; compare the whole field.
    static constexpr UIViewAnimationOptions preferredFramesPerSecondDefault() { return bits(0u << 24); }
    static constexpr UIViewAnimationOptions preferredFramesPerSecond60() { return bits(3u << 24); }
    static constexpr UIViewAnimationOptions preferredFramesPerSecond30() { return bits(7u << 24); }
};

// Options of a keyframe animation, with the platform's bits: the flags of UIViewAnimationOptions
// in the low bits, the calculation mode in bits 10-12.
struct UIViewKeyframeAnimationOptionsTag;
struct UIViewKeyframeAnimationOptions : Base::OptionSet<UIViewKeyframeAnimationOptionsTag, uint64_t> {
    using OptionSet::OptionSet;
    constexpr UIViewKeyframeAnimationOptions(OptionSet set) : OptionSet(set) {}

    static constexpr UIViewKeyframeAnimationOptions bits(uint64_t raw) { return UIViewKeyframeAnimationOptions(raw); }

    static constexpr UIViewKeyframeAnimationOptions layoutSubviews() { return bits(1u << 0); }
    static constexpr UIViewKeyframeAnimationOptions allowUserInteraction() { return bits(1u << 1); }
    static constexpr UIViewKeyframeAnimationOptions beginFromCurrentState() { return bits(1u << 2); }
    static constexpr UIViewKeyframeAnimationOptions repeat() { return bits(1u << 3); }
    static constexpr UIViewKeyframeAnimationOptions autoreverse() { return bits(1u << 4); }
    static constexpr UIViewKeyframeAnimationOptions overrideInheritedDuration() { return bits(1u << 5); }
    // Bits 6-8, named in UIViewAnimationOptions, have no name in this set; this flag keeps bit 9
    // so that its value matches there.
    static constexpr UIViewKeyframeAnimationOptions overrideInheritedOptions() { return bits(1u << 9); }

    // One mode at a time, as the modes are numbers: discrete (0x400) united with paced (0x800)
    // gives 0xC00, which is cubic. Linear is zero and equals an empty mask.
    static constexpr UIViewKeyframeAnimationOptions calculationModeLinear() { return bits(0u << 10); }
    static constexpr UIViewKeyframeAnimationOptions calculationModeDiscrete() { return bits(1u << 10); }
    static constexpr UIViewKeyframeAnimationOptions calculationModePaced() { return bits(2u << 10); }
    static constexpr UIViewKeyframeAnimationOptions calculationModeCubic() { return bits(3u << 10); }
    static constexpr UIViewKeyframeAnimationOptions calculationModeCubicPaced() { return bits(4u << 10); }
};

} // namespace UIKit
