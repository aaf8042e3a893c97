#include "quiz_opener.h"

#include "context.h"
#include "multiple.h"

namespace bt {

namespace {

Screen* quiz(Context& context, const Worksheet& worksheet, const QString& smallPicture, const QString& topic,
             QWidget* parent) {
    return new multiple(context, QuizSession(worksheet, QStringLiteral("Brambleton"), topic), smallPicture,
                        parent);
}

}  // namespace

void openQuiz(Context& context, const Worksheet& worksheet, const QString& smallPicture,
              const QString& topic) {
    context.screens->open(screen::kQuiz, [&](QWidget* parent) {
        return quiz(context, worksheet, smallPicture, topic, parent);
    });
}

bool openQuizFile(Context& context, const QString& worksheet, const QString& smallPicture,
                  const QString& topic) {
    const std::optional<Worksheet> read = readWorksheetFile(context.paths.resolve(worksheet));
    if (!read) {
        context.dialogs->message(kCorrupted);
        return false;
    }
    openQuiz(context, *read, smallPicture, topic);
    return true;
}

void rehearseQuizFile(Context& context, const QString& worksheet, const QString& smallPicture,
                      const QString& topic) {
    const std::optional<Worksheet> read = readWorksheetFile(context.paths.resolve(worksheet));
    if (!read) return;
    context.screens->rehearse(
        [&](Context& quiet, QWidget* parent) { return quiz(quiet, *read, smallPicture, topic, parent); });
}

}  // namespace bt
