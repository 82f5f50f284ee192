#pragma once

// What the tests of the pre-label windows share: the message boxes they
// answer, and the preview dialog a command opens.

#include "messages/Dialogs.h"
#include "prelabel/TF_VisualizaEtiqueta.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace prelabeltest {

// Records every message box and answers questions (with Yes unless told).
class Respostas : public messages::DialogService {
public:
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon,
                                      messages::DialogButtons buttons) override {
        textos << text;
        botoes << buttons;
        return buttons == messages::DialogButtons::Ok ? messages::DialogResult::Ok : resposta;
    }
    QList<messages::DialogButtons> botoes;
    messages::DialogResult resposta = messages::DialogResult::Yes;
    void standardMessage(const QString& text, int, bool) override { textos << text; }
    QStringList textos;
};

// Runs a command of a window; the preview dialog it may open is looked at and
// closed with the Escape key. Gives whether a dialog opened.
inline bool comDialogo(QWidget& dono, const std::function<void()>& comando,
                       const std::function<void(prelabel::TF_VisualizaEtiqueta&)>& olha = {}) {
    bool aberto = false;
    QTimer::singleShot(0, &dono, [&] {
        auto* dialogo = dono.findChild<prelabel::TF_VisualizaEtiqueta*>();
        if (!dialogo || !dialogo->isVisible())
            return;
        aberto = true;
        if (olha)
            olha(*dialogo);
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    comando();
    QApplication::processEvents();
    return aberto;
}

} // namespace prelabeltest
