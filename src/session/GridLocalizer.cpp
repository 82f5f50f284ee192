#include "session/GridLocalizer.h"

#include "session/ModuleError.h"

#include <QFile>
#include <QStringDecoder>

namespace session {

namespace {
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes); // files saved in the station's 8-bit code page
}

QString unquote(QString value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}
} // namespace

void GridLocalizer::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ModuleError(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    QList<Language> languages;
    const QString text = decode(file.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            languages.append(Language{line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || languages.isEmpty())
            continue;
        languages.last().texts.insert(line.left(eq).trimmed(), unquote(line.mid(eq + 1)));
    }
    m_languages = std::move(languages);
    setLanguageIndex(m_index);
}

QString GridLocalizer::languageName() const {
    return m_languages.isEmpty() ? QString() : m_languages.at(m_index).name;
}

void GridLocalizer::setLanguageIndex(int index) {
    m_index = std::clamp(index, 0, std::max(0, languageCount() - 1));
}

QString GridLocalizer::text(const QString& id, const QString& builtin) const {
    if (!m_active || m_languages.isEmpty())
        return builtin;
    return m_languages.at(m_index).texts.value(id, builtin);
}

} // namespace session
