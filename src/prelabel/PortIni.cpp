#include "prelabel/PortIni.h"

#include "prelabel/PreLabelTexts.h"
#include "session/ModuleError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace prelabel {

namespace {
// The station's other program may write the file in UTF-8 or in the Windows
// code page; a port name is plain ASCII either way, and the prefix only needs
// to count as seven characters.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}
} // namespace

QString portaDaPrimeiraLinha(const QString& primeiraLinha) {
    return primeiraLinha.mid(7).trimmed();
}

QString caminhoPortIni() {
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

std::optional<QString> lerPortIni(const QString& caminho) {
    if (!QFileInfo::exists(caminho))
        return std::nullopt;
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw session::ModuleError(Textos::erroLeituraPortIni(caminho, file.errorString()));
    QByteArray primeira = file.readLine();
    if (file.error() != QFileDevice::NoError)
        throw session::ModuleError(Textos::erroLeituraPortIni(caminho, file.errorString()));
    while (primeira.endsWith('\n') || primeira.endsWith('\r'))
        primeira.chop(1);
    return portaDaPrimeiraLinha(decode(primeira));
}

} // namespace prelabel
