/*
 * Shows the standard message box through ShowStandardMessage and checks its text, buttons, sound
 * and ways of closing. That call blocks until the box is closed, so a ModalProbe is set up first,
 * reads the open box from inside the modal loop and then closes it. The fixture points
 * PRELABEL_SETTINGS at a temporary INI file, so the sound depends on what each test puts on disk.
 */
#include "messages/StandardMessage.h"
#include "messages/TF_MensagemPadrao.h"

#include "ModalProbe.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using messages::TF_MensagemPadrao;

namespace {
// Points the module's settings at a file of this test's own.
class SettingsFixture : public ::testing::Test {
protected:
    // The sound path is configured but no file is made, so a test starts with the sound missing
    // unless it calls writeSound. s writes the INI file at the latest when it goes out of scope
    // here.
    void SetUp() override {
        m_old = qgetenv("PRELABEL_SETTINGS");
        qputenv("PRELABEL_SETTINGS", dir.filePath("prelabel.ini").toUtf8());
        QSettings s(dir.filePath("prelabel.ini"), QSettings::IniFormat);
        s.setValue("messages/errorSound", soundFile());
    }
    void TearDown() override { qputenv("PRELABEL_SETTINGS", m_old); }
    QString soundFile() const { return dir.filePath("Erro.wav"); }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void writeSound() {
        // A valid, silent WAV: 8 kHz mono 8-bit, 80 samples.
        QByteArray wav("RIFF");
        auto le32 = [&](quint32 v) {
            for (int i = 0; i < 4; ++i)
                wav.append(char((v >> (8 * i)) & 0xff));
        };
        auto le16 = [&](quint16 v) { wav.append(char(v & 0xff)).append(char(v >> 8)); };
        // RIFF counts the bytes after this field: 36 of headers plus 80 samples is 116, stored low
        // byte first as 74 00 00 00 in hex. The whole file has 124 bytes, 8 more.
        le32(36 + 80);
        wav.append("WAVEfmt ");
        le32(16), le16(1), le16(1), le32(8000), le32(8000), le16(1), le16(8);
        wav.append("data");
        le32(80);
        // In unsigned 8-bit sound 0x80 is the middle level, hence silence; 80 samples at 8000 a
        // second last 10 ms.
        wav.append(QByteArray(80, char(0x80)));
        QFile f(soundFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wav);
    }

    QTemporaryDir dir;
    QByteArray m_old;
};

// sim, ok, nao, pointSize and result start at values the tests do not expect, so a box that was
// never read fails those checks.
struct Seen {
    QString text, title;
    int pointSize = 0;
    bool sim = true, ok = false, nao = true, beeped = false;
    QUrl source;
    int result = -1;
};

Seen showAndAnswer(const QString& text, int fontSize, bool sound) {
    Seen seen;
    ModalProbe<TF_MensagemPadrao> probe([&](TF_MensagemPadrao* box) {
        seen.text = box->lblMsg->text();
        seen.title = box->windowTitle();
        seen.pointSize = box->lblMsg->font().pointSize();
        seen.sim = box->btnSim->isVisible();
        seen.ok = box->btnOk->isVisible();
        seen.nao = box->btnNao->isVisible();
        seen.beeped = box->beeped();
        if (QSoundEffect* player = box->PlayerErro()) {
            seen.source = player->source();
            // Qt loads the sound on a thread of its own; a process that ends
            // in the middle of it leaks the load and can hang on its way out.
            EXPECT_TRUE(
                QTest::qWaitFor([player] { return player->status() != QSoundEffect::Loading; }, 10000));
        }
        // Connected before the click, which closes the box and emits finished.
        QObject::connect(box, &QDialog::finished, box, [&](int r) { seen.result = r; });
        box->btnOk->click();
    });
    messages::ShowStandardMessage(text, fontSize, sound);
    EXPECT_EQ(probe.answered(), 1);
    return seen;
}
} // namespace

using StandardMessage = SettingsFixture;

TEST_F(StandardMessage, ShowsTheTrimmedTextWithOnlyOk) {
    const Seen seen = showAndAnswer(QString::fromUtf8("  Caixa fora do limite \n"), 22, false);
    EXPECT_EQ(seen.text, "Caixa fora do limite");
    EXPECT_EQ(seen.title, "Mensagem");
    EXPECT_EQ(seen.pointSize, 22);
    EXPECT_FALSE(seen.sim);
    EXPECT_TRUE(seen.ok);
    EXPECT_FALSE(seen.nao);
    EXPECT_FALSE(seen.beeped) << "no sound asked";
    EXPECT_EQ(seen.result, TF_MensagemPadrao::mrOk);
}

// The system's messages break their lines with CR; some with LF or CR LF.
TEST_F(StandardMessage, ShowsEachKindOfLineBreakAsALineOfItsOwn) {
    for (const char* quebra : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(quebra);
        const Seen seen = showAndAnswer(QString::fromUtf8("Peso inválido!") + QLatin1String(quebra) +
                                            QStringLiteral("Peso 0(zerado)!"),
                                        20, false);
        EXPECT_EQ(seen.text, QString::fromUtf8("Peso inválido!\nPeso 0(zerado)!"));
    }
}

TEST_F(StandardMessage, BeepsWhenTheSoundFileIsMissing) {
    // The configured Erro.wav was never written, so a beep takes its place and no source is set.
    const Seen seen = showAndAnswer("Erro", 12, true);
    EXPECT_TRUE(seen.beeped);
    EXPECT_TRUE(seen.source.isEmpty());
}

TEST_F(StandardMessage, PlaysTheConfiguredSoundFileWhenItExists) {
    writeSound();
    const Seen seen = showAndAnswer("Erro", 12, true);
    EXPECT_FALSE(seen.beeped);
    EXPECT_EQ(seen.source, QUrl::fromLocalFile(soundFile()));
}

TEST_F(StandardMessage, ClosesOnlyWithOkAndEnter) {
    int result = -1;
    ModalProbe<TF_MensagemPadrao> probe([&](TF_MensagemPadrao* box) {
        QObject::connect(box, &QDialog::finished, box, [&](int r) { result = r; });
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack. The box has to be visible after it, which shows that the mrOk below comes from
        // close() and not from Esc.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
        EXPECT_TRUE(box->isVisible()) << "Esc does not close the box";
        box->close(); // the window system's close gives OK too
    });
    messages::ShowStandardMessage("x", 10, false);
    EXPECT_EQ(result, TF_MensagemPadrao::mrOk);

    ModalProbe<TF_MensagemPadrao> enter([&](TF_MensagemPadrao* box) {
        QObject::connect(box, &QDialog::finished, box, [&](int r) { result = r; });
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
    });
    // Reset because the first box already left mrOk here, which could pass for the answer to
    // Enter.
    result = -1;
    messages::ShowStandardMessage("x", 10, false);
    EXPECT_EQ(result, TF_MensagemPadrao::mrOk);
}
