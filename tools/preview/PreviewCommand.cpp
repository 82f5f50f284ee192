/*
 * Turns one label file into PNG pictures from the command line. run() parses the arguments, reads
 * the input, has preview::renderLabel() draw it and writes each label under a name from
 * pictureName(). The helpers that can fail return false and fill in error; run() prints that text
 * and chooses the exit code. Warnings go to err, the names of written pictures to out.
 */
#include "PreviewCommand.h"

#include "preview/LabelPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace previewcli {

namespace {

const char* const kUsage = "usage: prelabel-preview FILE [--dpi 203|300|600] -o OUT.png\n"
                           "FILE - reads standard input. Several labels give OUT.png, OUT-2.png, ...\n";

// An empty file or out means "not given", so an empty argument for either is refused as missing.
struct Options {
    QString file, out;
    int dpi = 203;
};

bool parse(const QStringList& args, Options& o, QString& error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--dpi") || a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            // Steps over the value so that it is not taken for the label file. It is accepted even
            // when it looks like an option: "-o --dpi" names the picture "--dpi".
            const QString value = args[++i];
            if (a == QLatin1String("-o")) {
                o.out = value;
                continue;
            }
            bool ok = false;
            o.dpi = value.toInt(&ok);
            if (!ok || !preview::isSupportedDpi(o.dpi)) {
                error = QStringLiteral("--dpi takes 203, 300 or 600, not ") + value;
                return false;
            }
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            error = QStringLiteral("unknown option ") + a;
            return false;
        } else if (o.file.isEmpty()) {
            o.file = a;
        } else {
            error = QStringLiteral("one label file only");
            return false;
        }
    }
    if (o.file.isEmpty() || o.out.isEmpty()) {
        error =
            o.file.isEmpty() ? QStringLiteral("no label file given") : QStringLiteral("no -o OUT.png given");
        return false;
    }
    return true;
}

bool readInput(const QString& name, QByteArray& bytes, QString& error) {
    QFile f;
    // The comma expression sets the name and then opens, so that both cases yield one bool.
    const bool opened = name == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly)
                                                   : (f.setFileName(name), f.open(QIODevice::ReadOnly));
    if (!opened) {
        error = f.errorString();
        return false;
    }
    bytes = f.readAll();
    // readAll() has no failure result of its own; without this check a label cut short by a read
    // error would be drawn as if it were whole.
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    return true;
}

bool writePicture(const QImage& image, const QString& name, QString& error) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier picture of that name as it was.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // The format is fixed, whatever the name ends in: "-o label.jpg" still holds a PNG.
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void printWarnings(QTextStream& err, const QString& file, const QString& where,
                   const QList<preview::Warning>& warnings) {
    for (const preview::Warning& w : warnings)
        err << file << ": " << where << w.text << '\n';
}

} // namespace

// The first label keeps the name as given and later ones count from 2: index 1 turns "out.png"
// into "out-2.png" (stem of 7 - 3 - 1 = 3 characters) and "out" into "out-2". The suffix is taken
// from the file name alone, so "a.b/out" gives "a.b/out-2".
QString pictureName(const QString& out, int index) {
    if (index == 0)
        return out;
    const QFileInfo info(out);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? out : out.left(out.size() - suffix.size() - 1);
    return stem + QLatin1Char('-') + QString::number(index + 1) +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

int run(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options o;
    QString error;
    if (!parse(args, o, error)) {
        err << "prelabel-preview: " << error << '\n' << kUsage;
        return Usage;
    }
    QByteArray bytes;
    if (!readInput(o.file, bytes, error)) {
        err << o.file << ": " << error << '\n';
        return InputOutput;
    }
    const preview::Preview result = preview::renderLabel(bytes, o.dpi);
    printWarnings(err, o.file, QString(), result.warnings);
    // Labels are written one by one, so when a later one fails, the pictures before it stay on
    // disk and their names have already been printed.
    for (qsizetype i = 0; i < result.labels.size(); ++i) {
        const preview::LabelPicture& label = result.labels[i];
        const QString name = pictureName(o.out, static_cast<int>(i));
        printWarnings(err, o.file, QStringLiteral("label %1: ").arg(i + 1), label.warnings);
        if (!writePicture(label.image, name, error)) {
            err << name << ": " << error << '\n';
            return InputOutput;
        }
        out << name;
        if (label.copies > 1)
            out << " (" << label.copies << " copies)";
        out << '\n';
    }
    // Also reached when there are no labels: nothing is written then, and the warnings alone
    // decide the code.
    return result.hasWarnings() ? DrawnWithWarnings : Drawn;
}

} // namespace previewcli
