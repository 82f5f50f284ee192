#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace search {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
} // namespace search

namespace module {

// The module's application object inside the host's process: it owns the
// module-wide windows and the windows the exports create, and goes away with
// LibExit. (Windows cannot have a non-widget parent, so ownership of windows
// is kept in a list rather than through QObject parenthood.)
class ModuleApplication : public QObject {
    Q_OBJECT
public:
    ModuleApplication();
    ~ModuleApplication() override;

    // Destroys window with this object unless it has been destroyed before.
    void adoptWindow(QWidget* window);

    // The search dialogs; they take their places here, in this order of
    // creation and destruction, ahead of the error window.
    QPointer<search::TF_PesquisaGlobal> F_PesquisaGlobal;
    QPointer<search::TF_PesquisaGlobal2> F_PesquisaGlobal2;
    QPointer<search::TF_PesquisaGlobal5> F_PesquisaGlobal5;
    QPointer<search::TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

private:
    QList<QPointer<QWidget>> m_windows;
};

} // namespace module
