#pragma once
// Fixtures for tests that open windows.

#include "TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QStringList>

class QListWidget;
class QMdiArea;
class QWidget;

namespace tvtest {

inline constexpr QSize DefaultFormAreaSize(1200, 900);

// A multiple-document area that windows open in for its lifetime. At its end
// every window is closed with its close handling and destroyed.
class FormAreaFixture {
public:
    explicit FormAreaFixture(QSize size = DefaultFormAreaSize);
    ~FormAreaFixture();
    QMdiArea *area() const { return area_; }

private:
    QMdiArea *area_;
};

// What an assistive tool reads of a control: its name and its description.
QString AccessibleName(QWidget *w);
QString AccessibleDescription(QWidget *w);

// The texts of a list's items, top to bottom.
QStringList ListTexts(const QListWidget *list);

// The controls Tab visits in `window`, by objectName, from the window itself
// until the first comes round again (Shift+Tab when `back`); "-" for a visit
// outside the window. The window must be shown and active.
QStringList TabChain(QWidget *window, bool back = false);

// What the screen shows of w now, once the pending paints are done.
QImage OnScreen(QWidget *w);
// Whether the screen shows w as a full repaint of its window draws it; a part
// that no paint reached after a change of size shows what lay there before.
bool ShownAsRepainted(QWidget *w);

} // namespace tvtest
