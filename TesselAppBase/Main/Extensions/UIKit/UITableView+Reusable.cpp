/*
 * Handles a cell dequeue that gave the wrong class: writes three lines to the error recorder, then
 * stops the process. The dequeueReusableCell template calls it, passing the type name and a check
 * function because this plain function cannot name the cell class.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UITableView+Reusable.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/View/UIViewDescription.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

namespace TesselAppBase::detail {

void failTableViewCellDequeue(UIKit::UITableView& tableView, std::string_view identifier,
                              const Foundation::IndexPath& indexPath, std::string_view typeName,
                              TableCellCheck isOfType) {
    std::string line = dequeueFailureReason("cell", identifier, &indexPath);
    // Logged before the second dequeue, so the reason is already recorded if that call itself
    // fails.
    UnexpectedErrorRecorder::log(line);

    // A second cell shows in the crash report what the table builds under that identifier.
    const std::shared_ptr<UIKit::UITableViewCell> again = tableView.dequeueReusableCell(identifier, indexPath);
    line = "Attempted to dequeue cell again and got '";
    line += again ? UIKit::description(*again) : "nil";
    line += "'";
    UnexpectedErrorRecorder::log(line);

    line = "Casted cell as '";
    line += typeName;
    line += "' and got '";
    // The null test comes first because isOfType takes a reference.
    line += again && isOfType(*again) ? UIKit::description(*again) : "nil";
    line += "'";
    UnexpectedErrorRecorder::log(line);
    Base::fatalError();
}

} // namespace TesselAppBase::detail
