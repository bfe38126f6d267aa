// An argument's bytes as text, and a text as one line a terminal shows as
// it is: for the messages of both programs' command lines.
#pragma once

#include <QString>
#include <string_view>

namespace oblakar {

/// An argument's bytes as text: valid UTF-8 decoded, every other byte kept
/// as the lone surrogate U+DC80 + byte, so no byte is lost for the messages.
QString TextArgumentu(std::string_view Bajty);

/// The text with every character a terminal would act on written out: \n,
/// \t, \r, \e, other control characters and DEL as \xHH, a byte that was
/// not UTF-8 (see TextArgumentu) as \xHH, other invisible characters
/// (C1 controls, direction overrides, line separators) as \u{HHHH}.
QString Citelne(const QString& Text);

/// An option with a value among the arguments (argv[0] first), read before
/// anything else reads them: "--volba X" or "--volba=X", the last one
/// counts; "--" ends the options. Hodnota is empty also when the value is
/// missing.
struct THodnotaVolby {
  bool Zadana = false;
  QString Hodnota;
};
THodnotaVolby HodnotaVolby(int argc, const char* const* argv, std::string_view Volba);

}  // namespace oblakar
