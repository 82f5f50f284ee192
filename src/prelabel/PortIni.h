#pragma once

#include <QString>

#include <optional>

// "PORT.INI": the port that another program of the work station remembers for
// the pre-label windows. Only its first line counts: the characters from the
// eighth on, without the blanks around them; the first seven are a prefix that
// is ignored whatever it holds.
namespace prelabel {

// The remembered port in a first line (shorter than eight characters: empty).
QString portaDaPrimeiraLinha(const QString& primeiraLinha);

// The file in the process's working directory.
QString caminhoPortIni();

// The remembered port of the file; none when the file does not exist. A file
// that exists but cannot be read raises session::ModuleError.
std::optional<QString> lerPortIni(const QString& caminho = caminhoPortIni());

} // namespace prelabel
