#include "gui/controls/Dependants.h"

#include "gui/platform/Forms.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace tv {

namespace {
std::vector<QPointer<Form>> &dependants()
{
    static std::vector<QPointer<Form>> list;
    return list;
}
} // namespace

void JoinEditorDependants(Form *form)
{
    auto &list = dependants();
    list.erase(std::remove_if(list.begin(), list.end(), [](const QPointer<Form> &f) { return f.isNull(); }),
               list.end());
    for (const QPointer<Form> &f : list)
        if (f == form)
            return;
    list.push_back(form);
}

void CloseEditorDependants()
{
    // A dependant's close may let another join; take the list as it is now
    // and go on until it is empty.
    for (int round = 0; round < 10 && !dependants().empty(); ++round) {
        std::vector<QPointer<Form>> now;
        now.swap(dependants());
        for (const QPointer<Form> &f : now)
            if (f && !f->isClosing())
                f->closeForm();
    }
}

} // namespace tv
