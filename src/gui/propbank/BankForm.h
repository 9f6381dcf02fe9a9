#pragma once
// The two bank windows, frmAgri and frmChem, are twins over their own bank:
// the behaviour lives here once, and BankWindowKind holds what sets them
// apart. The model-side rules they apply are plain functions below.

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "core/propbank/BankEntry.h"
#include "core/propbank/PropertyBank.h"

#include <QColor>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tv {

struct BankWindowKind {
    Bank bank;
    const char *formName;
    const char *caption;
    const char *nameCaption;   // lblLabels(0)
    const char *entryWord;     // the bank's entries as the messages name them
    int clientWidthTwips;
    int clientHeightTwips;
    QRgb colour;               // captions, headings and the name's text
    int firstBox;              // txtFields(firstBox) to txtFields(lastBox)
    int lastBox;
    std::int16_t FlowsheetModel::*openFlag;
    std::int16_t FlowsheetModel::*otherOpenFlag;
    int okHeightTwips;         // cmdOK beside the name
    int buttonRowTop;          // Select to Quit
};

extern const BankWindowKind AgriWindowKind;
extern const BankWindowKind ChemWindowKind;

class BankForm : public Form {
    Q_OBJECT
public:
    const BankWindowKind &kind() const { return kind_; }

    // Property j's caption and box; nullptr where this window has none.
    QLabel *lblLabels[21] = {};
    QLineEdit *txtFields[21] = {};
    QComboBox *ComboCompName = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdQuit = nullptr;
    QLabel *ImgBank = nullptr;

    // frmAgri only: 0 none, 1 solid, 2 liquid.
    std::int16_t ProductPhase = 0;

protected:
    explicit BankForm(const BankWindowKind &kind);

    // Layout helpers for the twins' constructors, all in twips; the name row
    // and the button row are the constructor's.
    void addCaption(int j, int left, int top, int width);
    void addBox(int j, int left, int top, int width);
    void addUnit(int j, int left, int top);
    void addHeading(const char *name, const char *text, int left, int top, int width);
    // After the layout: tab order name, lookup, boxes, buttons.
    void finishLayout();

    void load() override;
    void unload() override;

private:
    void lookUp();
    void picked();
    void selectEntry();
    void addEntry();
    void deleteEntry();
    void updateEntry();

    // The checks of Add and Update; a failing one is told to the user.
    bool entryPasses(const BankValues &boxes);
    BankValues boxValues() const;
    // Whether every box's value fits single precision; the first that does
    // not is told to the user.
    bool boxesStorable();
    void showValues(const BankValues &values);
    void emptyBoxes();
    void setBoxesEnabled(bool on);
    void fillNames();
    void clearing();
    void bankFault(std::initializer_list<QPushButton *> restore);
    QString entryWord() const;

    std::vector<QLabel *> headings_;
    std::vector<QLabel *> units_;

    const BankWindowKind &kind_;
};

} // namespace tv
