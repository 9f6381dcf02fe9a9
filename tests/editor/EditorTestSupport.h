#pragma once
// Fixtures of the editor tests: picture files in a private install folder,
// components in the model, the editor driven as a user drives it, and a
// stand-in unit data window that answers the hand-over as the unit data
// windows do (store the row, label the diagram, run the walk, close); a test
// connects it to the editor's unit clicks in place of the data windows.

#include "GuiTestSupport.h"
#include "WindowFixture.h"

#include "core/editor/Diagram.h"
#include "gui/controls/DiagramView.h"
#include "gui/controls/UnitTypeForm.h"
#include "core/editor/UnitVariants.h"
#include "gui/editor/frmFeed.h"
#include "gui/editor/frmUnits.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/editor/UnitCatalogue.h"
#include "gui/roads/Roads.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace tveditor {

// Components C1, C2, ... of molecular weight 18 (or 1 for a mass basis).
inline void SetComponents(int count, float molWeight = 18.0f)
{
    tv::FlowsheetModel &m = tv::Model();
    m.ComponentCount = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        m.ComponentNames(i) = QStringLiteral("C%1").arg(i);
        m.ComponentProperty(i, 1) = molWeight;
    }
    m.MassBasis = molWeight == 1.0f ? 1 : 0;
}

// A pick from a combo box's list, as the user makes it.
inline void PickFromCombo(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// A click on a list item.
inline void PickFromList(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    emit list->itemClicked(items.first());
}

// A mouse click on a label or picture (answers only while enabled).
inline void Click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

// The editor opened with its title row, as "End of Selection" opens it.
inline tv::frmUnits *OpenEditor()
{
    tv::frmUnits *ed = tv::roads::OpenEditor();
    ed->showForm();
    return ed;
}

// Title "OK" and a pick of the number of feeds.
inline void TitleAndFeeds(tv::frmUnits *ed, int feeds, const QString &title = QStringLiteral("Plant"))
{
    ed->TxtTITLE->setText(title);
    tv::PressButton(ed->CmdTitleOK);
    PickFromCombo(ed->ComboNF, QString::number(feeds));
}

// "Unit Description" for type t, then a click on variant picture p.
inline void PickUnit(tv::frmUnits *ed, int type, int picture = 1)
{
    ed->ComboUnits->setEditText(tv::UnitTypeCaption(type));
    tv::PressButton(ed->CmdUnits);
    tv::UnitTypeForm *w = tv::ExistingUnitTypeWindow(type);
    QVERIFY(w);
    w->clickPicture(picture);
}

// A feed entered in the feed window: destination, phase, undefined
// temperature, pressure and enthalpy, one quantity per component.
inline void EnterFeed(tv::frmFeed *f, int destination, const QString &quantity = QStringLiteral("1"))
{
    TV_CHECKED(PickFromList(f->List2, QString::number(destination)));
    TV_CHECKED(PickFromList(f->List3, QStringLiteral("Liquid")));
    TV_CHECKED(PickFromList(f->List4, QStringLiteral("Undefined")));
    TV_CHECKED(PickFromList(f->List5, QStringLiteral("Undefined")));
    TV_CHECKED(PickFromList(f->List6, QStringLiteral("Undefined")));
    for (int c = 1; c <= tv::Model().ComponentCount; ++c)
        f->txtFields[c + 6]->setText(quantity);
}

// The stand-in unit data window. Its load records what the editor had set;
// its OK sends outlet 1 to the next unit (the last unit's to a product) and
// every further outlet to a product, labels the diagram as the unit data
// windows do, runs the walk and closes.
class frmTestData : public tv::Form {
public:
    frmTestData() : tv::Form(QStringLiteral("frmTestData"), 3000, 1200)
    {
        for (int i = 1; i <= 2; ++i) {
            TxtFields.slot(i) = new QLineEdit(this);
            TxtFields[i]->setObjectName(QStringLiteral("TxtFields(%1)").arg(i));
        }
    }
    tv::ControlArray<QLineEdit, 2> TxtFields;

    struct Load {
        int currentUnit, outletCount;
        QString unitText, typeText;   // the boxes at load: still empty
    };
    static QVector<Load> &loads()
    {
        static QVector<Load> l;
        return l;
    }

    void ok()
    {
        tv::FlowsheetModel &m = tv::Model();
        tv::frmUnits *ed = tv::existingForm<tv::frmUnits>();
        const int u = m.CurrentUnit;
        const int type = static_cast<int>(m.UnitTable(u, tv::ColUnitType));
        const std::vector<int> outletSlots = tv::OutletSlotOrder(type, m.OutletCount);
        tv::DiagramState &d = ed->diagram();
        for (int k = 1; k <= m.OutletCount; ++k) {
            QString text;
            if (k == 1 && u < m.UnitCount) {
                m.UnitTable(u, 3 + k) = static_cast<float>(u + 1);
                tv::MarkInlet(d, m, u + 1, QString::number(u));
                text = QString::number(u + 1);
            } else {
                m.ProductCount = static_cast<std::int16_t>(m.ProductCount + 1);
                m.UnitTable(u, 3 + k) = tv::ProductId(m.ProductCount);
                text = QStringLiteral("P%1").arg(m.ProductCount);
            }
            d.LblP(tv::StreamLabelIndex(u, outletSlots.at(k - 1))).caption = text;
        }
        ed->showDiagram();
        tv::UnitDataWalk(u);
        closeForm();
    }

protected:
    void load() override
    {
        const tv::FlowsheetModel &m = tv::Model();
        loads().append({m.CurrentUnit, m.OutletCount, TxtFields[1]->text(), TxtFields[2]->text()});
    }
};

// The stand-in opened as the hand-over opens a data window.
inline frmTestData *OpenTestDataWindow(const QString &unitText, const QString &typeText)
{
    return tv::roads::HandOverTexts(tv::form<frmTestData>(), unitText, typeText);
}

// The stand-in answers the editor's unit clicks in place of the data windows,
// as the road hands a unit over: OutletCount and CurrentUnit set, then the
// window opened with the unit's and the type's numbers. The types in `none`
// have no window: a click on their units changes nothing.
inline void StandInDataWindows(tv::frmUnits *ed, const QList<int> &none = {})
{
    QObject::disconnect(ed, &tv::frmUnits::unitClicked, nullptr, nullptr);
    QObject::connect(ed, &tv::frmUnits::unitClicked, ed, [none](const tv::UnitHandOver &h) {
        if (none.contains(h.type))
            return;
        tv::FlowsheetModel &m = tv::Model();
        m.OutletCount = static_cast<std::int16_t>(h.outletCount);
        m.CurrentUnit = static_cast<std::int16_t>(h.currentUnit);
        OpenTestDataWindow(h.unitText, QString::number(h.type));
    });
}

} // namespace tveditor
