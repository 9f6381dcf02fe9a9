#include "core/shell/MenuGuards.h"

#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"

namespace tv {

bool FlowsheetMenuGuard()
{
    const FlowsheetModel &m = Model();
    if (m.FileMode == FileResults) {
        WarnUser(ResultsFileInUseText());
        return false;
    }
    if (m.FileMode == FileRun || m.FileMode == FileModify || m.DataPreparationActive == 1
        || m.ComponentCount == MaxComponents || m.EditorOpen == 1) {
        WarnUser(DataFileInUseText());
        return false;
    }
    return true;
}

bool PropertyMenuGuard(const QString &text)
{
    const std::int16_t mode = Model().PropertyMode;
    if (mode == PropertyViewing || mode == PropertySelecting || mode == PropertyMaintaining) {
        WarnUser(text);
        return false;
    }
    return true;
}

} // namespace tv
