// The plot's texts are Czech as written; the program shows them in its
// language through a hook, so this code needs no Qt.
#pragma once

#include <string>

// lupdate finds the texts by this mark. Qt defines it the same way, so
// either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace oblakar {

/// A text in the program's language, UTF-8, from its context and Czech source.
using TPreklad = std::string (*)(const char* Kontext, const char* Text);

inline std::string BezPrekladu(const char*, const char* Text) { return Text; }

/// Set at start-up by the window and the runner; without it every text stays Czech.
inline TPreklad Preloz = BezPrekladu;

}  // namespace oblakar
