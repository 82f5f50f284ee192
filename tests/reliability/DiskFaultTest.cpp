// A full disk under the label folder: the label fails with the rendering
// error, its partial file goes, its lot entry is cancelled, and with space
// back the next label prints. The folder is a small tmpfs mounted for the
// test, which needs root; elsewhere the test is skipped.
#include "FaultJobs.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace faulttest;
using namespace labels;

namespace {

const QString kErroRender = QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r");

class DiskFault : public RecordingFault {
protected:
    void SetUp() override {
        RecordingFault::SetUp();
        pasta = settings.file(QStringLiteral("cheia"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        if (::mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        montada = true;
        settings.set(QStringLiteral("printing/tempFolder"), pasta + QLatin1Char('/'));
    }
    void TearDown() override {
        if (montada)
            ::umount2(QFile::encodeName(pasta).constData(), MNT_DETACH);
        RecordingFault::TearDown();
    }

    // Fills the folder to its last byte with one file.
    void enche() {
        QFile f(pasta + QStringLiteral("/enche"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloco(4096, 'x');
        while (f.write(bloco) == bloco.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }
    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QString pasta;
    bool montada = false;
};

TEST_F(DiskFault, AFullLabelFolderFailsTheLabelAndTheNextOnePrintsWithSpaceBack) {
    enche();
    const QString box = lottest::caixa("DF");
    corre(box, 1, port());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const QString mensagem = dialogs.messages()[0].text;
    EXPECT_TRUE(mensagem.startsWith(kErroRender + QString::number(static_cast<qint64>(layout))))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("\r\rNo space left on device"))) << mensagem.toStdString();
    EXPECT_EQ(dialogs.messages()[0].fontSize, 9);
    EXPECT_TRUE(lottest::entradas(box + QStringLiteral("-1")).isEmpty());
    EXPECT_EQ(lottest::motivos(box + QStringLiteral("-1")), QStringList({"03-" + mensagem}));
    EXPECT_EQ(arquivos(), QStringList({QStringLiteral("enche")})) << "the partial label file is removed";
    EXPECT_FALSE(QFile::exists(port())) << "nothing printed";

    ASSERT_TRUE(QFile::remove(pasta + QStringLiteral("/enche")));
    dialogs.clear();
    const QString seguinte = lottest::caixa("DS");
    corre(seguinte, 1, port());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(labeltest::readFile(port()).contains(seguinte.toUtf8()));
    esperaEntradas(seguinte, {true});
    EXPECT_TRUE(arquivos().isEmpty());
}

} // namespace
