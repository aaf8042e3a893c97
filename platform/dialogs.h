#pragma once
// Modal message boxes with the product name "Brambleton" as caption: a message with an OK button, a
// confirmation with OK and Cancel, a question with Yes and No, and a choice among named buttons.

#include <QString>
#include <QStringList>

namespace bt {

inline const QString kProductName = QStringLiteral("Brambleton");

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows the text with an OK button and returns when it is dismissed.
    virtual void message(const QString& text) = 0;
    // Shows the text with OK and Cancel; true when OK was chosen.
    virtual bool confirm(const QString& text) = 0;
    // Shows the text with Yes and No (No the default); true when Yes was chosen.
    virtual bool ask(const QString& text) = 0;
    // Shows the text with one button for each choice, the last the default (and Escape's); the index of
    // the choice made.
    virtual int choose(const QString& text, const QStringList& choices) = 0;
};

}  // namespace bt
