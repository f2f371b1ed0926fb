#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Picturebox/ImageControllerProtocol.hpp"
#include "TesselWidgetCore/SupportingFiles/WidgetStoreType.hpp"

#include <memory>

namespace TesselWidgetCore {

// The collaborators the widget extension hands the timeline provider. The provider asks for each
// anew at every use and keeps nothing it gets.
class SavedRecipesContextType {
public:
    virtual ~SavedRecipesContextType() = default;
    SavedRecipesContextType(const SavedRecipesContextType&) = delete;
    SavedRecipesContextType& operator=(const SavedRecipesContextType&) = delete;

    // The app's database; null when there is none.
    virtual std::shared_ptr<WidgetStoreType> store() const = 0;
    // For the guest inspiration feed.
    virtual std::shared_ptr<Endpointry::TesselAPIType> tesselAPI() const = 0;
    // For the recipe pictures.
    virtual std::shared_ptr<Picturebox::ImageControllerProtocol> imageController() const = 0;

protected:
    SavedRecipesContextType() = default;
};

} // namespace TesselWidgetCore
