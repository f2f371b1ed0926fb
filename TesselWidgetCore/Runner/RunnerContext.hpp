/*
 * Holds the store, the API client and the image controller, and gives them out through the
 * interface the timeline provider reads. The pointers are set once in the constructor, so repeated
 * calls return the same objects and each caller gets shared ownership. The store may be null,
 * which is how a run without a store reaches the provider.
 */
#pragma once

#include "TesselWidgetCore/SavedRecipes/SavedRecipesContextType.hpp"

#include <memory>
#include <utility>

namespace WidgetRunner {

// The collaborators the runner hands the provider, fixed when made.
class RunnerContext final : public TesselWidgetCore::SavedRecipesContextType {
public:
    RunnerContext(std::shared_ptr<TesselWidgetCore::WidgetStoreType> store, std::shared_ptr<Endpointry::TesselAPIType> api,
                  std::shared_ptr<Picturebox::ImageControllerProtocol> images)
        : store_(std::move(store)), api_(std::move(api)), images_(std::move(images)) {}

    std::shared_ptr<TesselWidgetCore::WidgetStoreType> store() const override { return store_; }
    std::shared_ptr<Endpointry::TesselAPIType> tesselAPI() const override { return api_; }
    std::shared_ptr<Picturebox::ImageControllerProtocol> imageController() const override { return images_; }

private:
    const std::shared_ptr<TesselWidgetCore::WidgetStoreType> store_;
    const std::shared_ptr<Endpointry::TesselAPIType> api_;
    const std::shared_ptr<Picturebox::ImageControllerProtocol> images_;
};

} // namespace WidgetRunner
