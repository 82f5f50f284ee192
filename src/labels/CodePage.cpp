#include "labels/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <map>

namespace labels {

namespace {

// Opening a conversion costs more than converting a label's lines, so each
// thread keeps the ones it has opened; a converter takes its descriptor out
// while it works and puts it back, in its initial state, when done.
class OpenConversions {
public:
    ~OpenConversions() {
        for (const auto& [key, cd] : m_open)
            iconv_close(cd);
    }
    iconv_t take(const QByteArray& key) {
        const auto it = m_open.find(key);
        if (it == m_open.end())
            return reinterpret_cast<iconv_t>(-1);
        const iconv_t cd = it->second;
        m_open.erase(it);
        return cd;
    }
    void giveBack(const QByteArray& key, iconv_t cd) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (!m_open.emplace(key, cd).second)
            iconv_close(cd);
    }

private:
    std::map<QByteArray, iconv_t> m_open;
};

OpenConversions& openConversions() {
    thread_local OpenConversions conversions;
    return conversions;
}

class Converter {
public:
    Converter(const QByteArray& to, const QByteArray& from)
        : m_key(to + '\n' + from), m_cd(openConversions().take(m_key)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            m_cd = iconv_open(to.constData(), from.constData());
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw CodePageError("unknown code page: " + (to == "UTF-8" ? from : to).toStdString());
    }
    ~Converter() { openConversions().giveBack(m_key, m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; onInvalid is called with the rest of the input whenever iconv
    // stops at a sequence it cannot convert, and returns how many input bytes
    // it consumed after appending its replacement to out.
    template <class OnInvalid> QByteArray run(const QByteArray& in, OnInvalid onInvalid) {
        QByteArray out;
        char buffer[4096];
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<qsizetype>(dst - buffer));
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a truncated sequence at the end).
            const size_t used = onInvalid(src, srcLeft, out);
            src += used;
            srcLeft -= used;
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<qsizetype>(dst - buffer));
        return out;
    }

private:
    QByteArray m_key;
    iconv_t m_cd;
};

// Length of the UTF-8 sequence starting with byte b (1 for a stray byte).
size_t utf8Length(unsigned char b) {
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

} // namespace

CodePage::CodePage(const QByteArray& name) : m_name(name.trimmed()) {
    Converter probe("UTF-8", m_name);
}

QString CodePage::decode(const QByteArray& bytes) const {
    Converter converter("UTF-8", m_name);
    const QByteArray utf8 = converter.run(bytes, [](const char* src, size_t, QByteArray& out) -> size_t {
        out.append(QString(QChar(static_cast<unsigned char>(*src))).toUtf8());
        return 1;
    });
    return QString::fromUtf8(utf8);
}

QByteArray CodePage::encode(const QString& text) const {
    Converter converter(m_name + "//TRANSLIT", "UTF-8");
    return converter.run(text.toUtf8(), [](const char* src, size_t left, QByteArray& out) -> size_t {
        const size_t length = std::min(utf8Length(static_cast<unsigned char>(*src)), left);
        const QString ch = QString::fromUtf8(src, static_cast<qsizetype>(length));
        const char16_t unit = ch.isEmpty() ? u'?' : ch.at(0).unicode();
        out.append(unit < 0x100 ? static_cast<char>(unit) : '?');
        return length;
    });
}

QByteArray encodeText(const QString& text, const QByteArray& charset) {
    if (charset.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return text.toUtf8();
    return CodePage(charset).encode(text);
}

} // namespace labels
