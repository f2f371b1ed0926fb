/*
 * Checks which text and title the user gets for an app error, and how much of an error survives
 * once it is wrapped. The helper functions read the shown texts from the string catalogue, so the
 * tests compare against the same source as the code and not against literals. The small error
 * types answer with nothing or with marked values, which makes it visible whether a result came
 * from the error itself or from a default. The two tables at the end map network errors to texts,
 * first by case and then, for URL errors, by code.
 */
#include "TesselAppBase/Main/Errors/AnyLocalizedError.hpp"
#include "TesselAppBase/Main/Errors/GenericAppError.hpp"
#include "TesselAppBase/Main/Errors/LocalizedError+Utils.hpp"
#include "TesselAppBase/Main/Errors/NetworkError+LocalizedError.hpp"
#include "TesselAppBase/Main/Errors/TitledLocalizedError.hpp"

#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "TesselResources/Main/R.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using Endpointry::NetworkError;
using Code = Foundation::URLError::Code;
namespace localizable = TesselResources::R::string::localizable;

std::string genericText() { return localizable::commonToastGeneric_error(); }
std::string offlineText() { return localizable::commonUser_is_offline_error(); }
std::string downText() { return localizable::commonKitova_is_down_error(); }
std::string alertTitle() { return localizable::commonAlertErrorTitle(); }

// Any other error type, with no texts at all.
class SilentError final : public Base::ErrorBase<SilentError>, public Foundation::LocalizedError {};

// Gives each getter its own recognisable value, so that a value passed on can be told from one
// that was dropped.
class TitledError final : public Base::ErrorBase<TitledError>, public TesselAppBase::TitledLocalizedError {
public:
    std::optional<std::string> errorDescription() const override { return "described"; }
    std::optional<std::string> failureReason() const override { return "a reason"; }
    std::string errorTitle() const override { return "Own title"; }
};

TEST(AppErrorTexts, AreDistinctCatalogueTexts) {
    // Otherwise the tables below could not tell the texts apart.
    const std::set<std::string> texts{genericText(), offlineText(), downText(), alertTitle()};
    EXPECT_EQ(texts.size(), 4u);
    // An empty API message is expected to stay empty in the table below, so an empty catalogue
    // text would be mistaken for it.
    EXPECT_EQ(texts.count(""), 0u);
}

TEST(GenericAppError, KeepsItsDescriptionAndShowsTheGenericText) {
    // Without a description the error still has something to show: the developer's text is empty,
    // the user's text is the generic one.
    const TesselAppBase::GenericAppError empty;
    EXPECT_EQ(empty.description(), "");
    EXPECT_EQ(empty.errorDescription(), genericText());

    const TesselAppBase::GenericAppError described("decoder lost its way");
    EXPECT_EQ(described.description(), "decoder lost its way");
    EXPECT_EQ(described.debugDescription(), "decoder lost its way");
    // The developer's description never replaces the user's text; "decoder lost its way" is for
    // logs only.
    EXPECT_EQ(described.errorDescription(), genericText());
    EXPECT_EQ(described.failureReason(), std::nullopt);
    EXPECT_EQ(described.recoverySuggestion(), std::nullopt);
    EXPECT_EQ(described.helpAnchor(), std::nullopt);

    // Carried as any error, it keeps its type and description.
    const Base::AnyError any = Base::makeAnyError(described);
    const auto* back = dynamic_cast<const TesselAppBase::GenericAppError*>(any.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->description(), "decoder lost its way");
}

TEST(AnyLocalizedError, PassesOnlyTheDescriptionOfItsBoxedError) {
    // The box adds no fallback: an error without a description stays without one, and the generic
    // text is not put in its place.
    const auto silent = TesselAppBase::toAnyLocalizedError(SilentError());
    EXPECT_EQ(silent.errorDescription(), std::nullopt);

    const auto generic = TesselAppBase::toAnyLocalizedError(TesselAppBase::GenericAppError("x"));
    EXPECT_EQ(generic.errorDescription(), genericText());

    const TesselAppBase::AnyLocalizedError titled(TitledError{});
    EXPECT_EQ(titled.errorDescription(), "described");
    // TitledError does give "a reason", so the missing value shows that the box drops it.
    EXPECT_EQ(titled.failureReason(), std::nullopt);
    // The box is no titled error itself, but the boxed copy still is.
    EXPECT_EQ(TesselAppBase::title(titled), alertTitle());
    // Code that needs the title has to go through internalError(), because title() looks at the
    // box and not at what it holds.
    EXPECT_NE(dynamic_cast<const TesselAppBase::TitledLocalizedError*>(titled.internalError().get()), nullptr);

    const auto network = TesselAppBase::toAnyLocalizedError(NetworkError::apiError("Name taken"));
    EXPECT_EQ(network.errorDescription(), "Name taken");
}

TEST(AnyLocalizedError, OwnsACopyThatOutlivesTheOriginal) {
    // An optional lets the first box be destroyed on demand, before its copy is read.
    std::optional<TesselAppBase::AnyLocalizedError> box;
    {
        TesselAppBase::GenericAppError original("kept");
        box.emplace(original);
    }
    // The copy has to be made before the reset. After it, both the original error and the first
    // box are gone, so only what the copy holds can answer.
    const TesselAppBase::AnyLocalizedError copy = *box;
    box.reset();
    const auto* inner = dynamic_cast<const TesselAppBase::GenericAppError*>(copy.internalError().get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->description(), "kept");
    // The debug text wraps that of the boxed error: "kept" becomes "AnyLocalizedError(kept)".
    EXPECT_EQ(copy.debugDescription(), "AnyLocalizedError(kept)");
}

TEST(LocalizedErrorTitle, IsTheErrorsOwnTitleOrTheDefault) {
    EXPECT_EQ(TesselAppBase::title(TitledError{}), "Own title");
    EXPECT_EQ(TesselAppBase::title(TesselAppBase::GenericAppError("x")), alertTitle());
    // An error that conforms to no title type and has no texts still gets the default title, so an
    // alert always has a heading.
    EXPECT_EQ(TesselAppBase::title(SilentError{}), alertTitle());
    EXPECT_EQ(TesselAppBase::title(NetworkError::notFound()), alertTitle());
}

TEST(NetworkErrorDescription, ChoosesTheTextByCase) {
    struct Case {
        NetworkError error;
        std::string expected;
    };
    // Its own text "mapper" must not reach the user: both rows that carry this error expect the
    // generic text.
    const Base::AnyError underlying = Base::makeAnyError(TesselAppBase::GenericAppError("mapper"));
    // API messages are passed on as they are, even when empty, and the field errors beside them
    // are not added to the text. Of the remaining rows, only serviceUnavailable has a text other
    // than the generic one.
    const std::vector<Case> cases{
        {NetworkError::apiErrorWithFields("Title is too long", {{"title", {"too long"}}}), "Title is too long"},
        {NetworkError::apiErrorWithFields("", {}), ""},
        {NetworkError::apiError("Recipe not found"), "Recipe not found"},
        {NetworkError::apiError(""), ""},
        {NetworkError::decodingFailed(Foundation::Data(), underlying), genericText()},
        {NetworkError::underlying(underlying), genericText()},
        {NetworkError::httpError(500, {}, Foundation::Data()), genericText()},
        {NetworkError::invalidURL("::"), genericText()},
        {NetworkError::urlError(Code::cancelled), genericText()},
        {NetworkError::invalidResponse(), genericText()},
        {NetworkError::noData(), genericText()},
        {NetworkError::unauthorized(), genericText()},
        {NetworkError::forbidden(), genericText()},
        {NetworkError::notFound(), genericText()},
        {NetworkError::tooManyRequests(), genericText()},
        {NetworkError::requestEncodingFailed(), genericText()},
        {NetworkError::serviceUnavailable(), downText()},
    };
    // A set, because a case may have several rows: the two apiError rows count once.
    std::set<std::size_t> covered;
    for (const auto& [error, expected] : cases) {
        covered.insert(error.caseIndex());
        EXPECT_EQ(TesselAppBase::errorDescription(error), expected) << error.debugDescription();
    }
    // Fails when NetworkError gains a case that has no row above, so a new case cannot pass
    // without a decision on its text.
    EXPECT_EQ(covered.size(), NetworkError::caseCount);
}

TEST(NetworkErrorDescription, ChoosesTheTextOfAURLErrorByItsCode) {
    // Similar codes can fall into different groups: cannotFindHost says that the service is down,
    // while dnsLookupFailed stays generic. The last row is a number without a named code, which
    // must fall back to the generic text too.
    const std::vector<std::pair<Code, std::string>> cases{
        {Code::notConnectedToInternet, offlineText()},
        {Code::networkConnectionLost, offlineText()},
        {Code::cannotConnectToHost, offlineText()},
        {Code::cannotFindHost, downText()},
        {Code::timedOut, downText()},
        {Code::badServerResponse, downText()},
        {Code::cancelled, genericText()},
        {Code::dnsLookupFailed, genericText()},
        {Code::secureConnectionFailed, genericText()},
        {static_cast<Code>(-4242), genericText()},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(TesselAppBase::errorDescription(NetworkError::urlError(code)), expected)
            << Foundation::URLError::name(code);
    }
}

} // namespace
