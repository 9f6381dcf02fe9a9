#pragma once
// The block flow diagram's controls: the frame Frame1 "BLOCK FLOW DIAGRAM"
// with its unit columns, feed column and product column, the same on both
// diagram windows (the editor and the results diagram). The view shows a
// DiagramState: change state(), then call showState(); only what changed is
// written to the controls.
//
// The clickable controls (Images, Labels, LblUType, ImgFeed, LblFeed, LblFP,
// LblP) are ClickLabels on both windows; each window connects the clicks it
// answers. A disabled control never answers.

#include "core/editor/Diagram.h"
#include "gui/platform/Forms.h"

#include <QFrame>
#include <QHash>
#include <array>

class QPixmap;

namespace tv {

// Controls of an indexed array, 1 to N; index 0 and any index beyond are
// refused (ModelIndexError), never read past the array.
template <class T, int N>
class ControlArray {
public:
    T *operator[](int i) const { return items_[check(i)]; }
    T *&slot(int i) { return items_[check(i)]; }
    static constexpr int upper() { return N; }

private:
    static int check(int i)
    {
        if (i < 1 || i > N)
            throw ModelIndexError("control index out of range");
        return i;
    }
    std::array<T *, N + 1> items_{};
};

// A picture file of the install folder as a pixmap; a null pixmap for an
// empty name or a file that cannot be read.
QPixmap ReadInstallPicture(const QString &file);

// A frame that draws its caption itself: a group box would lay out its
// caption again at every event to it, and the diagram's labels send many.
class DiagramView : public QFrame {
    Q_OBJECT
public:
    // Creates Frame1 in `parent` at its design place (120, 600), hidden.
    explicit DiagramView(QWidget *parent);
    QString title() const { return title_; }

    // Unit columns 1 to 10.
    ControlArray<ClickLabel, MaxUnits> Images;     // unit pictures
    ControlArray<ClickLabel, MaxUnits> Labels;     // unit number badges
    ControlArray<ClickLabel, MaxUnits> LblUType;   // unit type labels
    ControlArray<QLabel, StreamLabelCount> LblF;   // inlet labels 5(u-1) + slot
    ControlArray<ClickLabel, StreamLabelCount> LblP;   // outlet labels 5(u-1) + slot
    // Feed column.
    ClickLabel *ImgFeed = nullptr;
    ClickLabel *LblFeed = nullptr;
    ControlArray<ClickLabel, BlockRows> LblFP;
    QLabel *LblFType = nullptr;
    // Product column.
    QLabel *ImgProd = nullptr;
    QLabel *LblProd = nullptr;
    ControlArray<QLabel, BlockRows> LblPF;
    QLabel *LblPType = nullptr;
    QFrame *Line1 = nullptr;

    // What the diagram shows. After a change, showState() writes it.
    DiagramState &state() { return state_; }
    const DiagramState &state() const { return state_; }
    void showState();
    // Runs `change` on the state, then shows it.
    template <class F> void change(F &&f)
    {
        f(state_);
        showState();
    }
    // Back to the design state.
    void resetState();

    // The picture file a picture control shows ("" for none).
    QString shownPicture(const QLabel *picture) const { return shown_.value(picture); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showItem(QLabel *w, const DiagramItem &now, const DiagramItem &before, bool picture);
    void placeProductColumn(int units);

    QString title_;
    QFont captionFont_;
    DiagramState state_;
    DiagramState drawn_;   // what the controls show
    QHash<const QLabel *, QString> shown_;
};

} // namespace tv
