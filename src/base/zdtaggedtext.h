#pragma once
// Plain text of the small tag markup that labels, the message box and the
// balloon hints draw: <B>, <I>, <U> with their closing tags, <c:colour> and
// </C>, all matched without regard to letter case.

#include <QString>

// Removes the tags; a "<c:" without a closing ">" ends the removal and the
// rest of the text stays as it is. Anything else between "<" and ">" is text.
QString TaggedTextToPlain(const QString &text);
