/*
 * Supplies the saved recipes code with fakes through the context interface, while the public
 * members keep the concrete fake types so that a test can script and inspect the same objects.
 */
#pragma once

#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Picturebox/Testing/FakeImageController.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesContextType.hpp"
#include "TesselWidgetCore/Tests/FakeWidgetStore.hpp"

#include <atomic>
#include <memory>

// The provider's collaborators as test doubles; the store starts absent.
class TestContext final : public TesselWidgetCore::SavedRecipesContextType {
public:
    std::shared_ptr<TesselWidgetCore::WidgetStoreType> store() const override {
        ++storeReads;
        return widgetStore;
    }
    std::shared_ptr<Endpointry::TesselAPIType> tesselAPI() const override { return api; }
    std::shared_ptr<Picturebox::ImageControllerProtocol> imageController() const override { return images; }

    // Null until a test assigns it, unlike the two fakes below, which exist from construction and
    // cannot be swapped.
    std::shared_ptr<FakeWidgetStore> widgetStore;
    const std::shared_ptr<Endpointry::Testing::FakeTesselAPI> api = std::make_shared<Endpointry::Testing::FakeTesselAPI>();
    const std::shared_ptr<Picturebox::Testing::FakeImageController> images =
        std::make_shared<Picturebox::Testing::FakeImageController>();
    // Atomic, so store() may be called from several threads without losing a count.
    mutable std::atomic<int> storeReads{0};
};
