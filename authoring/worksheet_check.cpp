/*
 * Converts between the wizard's flat boxes (answer j of question q at 4q + j, ticks alongside) and
 * a Worksheet whose questions hold four answers and a 1-based correct number. It checks and fits
 * the boxes for saving, saves the file and the register entry with a read-back of each, and cuts
 * the register into catalogue pages. saveWorksheet repeats only the title check, so the question,
 * answer and tick checks hold only where checkWorksheet has been run first.
 */
#include "worksheet_check.h"

#include <QFile>

#include "content_paths.h"
#include "numtext.h"
#include "text_file.h"

namespace bt {

namespace {

// Listed in the order fit() applies its fixes; fitToFile names the changed question with one
// message per kind.
enum class Change { None, LineBreak, Broken, Quotes };

// Makes the text fit a worksheet file; what was changed first.
Change fit(QString& text) {
    Change change = Change::None;
    // note keeps only the first change: a text with both a line break and quotes reports
    // LineBreak, though every fix is still applied.
    const auto note = [&change](Change c) {
        if (change == Change::None) change = c;
    };
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        // A CR LF pair is replaced first so that it becomes one blank, not two ("a", CR, LF, "b"
        // gives "a b"); any lone CR or LF then becomes a blank each.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        note(Change::LineBreak);
    }
    if (!text.isValidUtf16()) {
        QString whole;
        // Copies the text, keeping each high surrogate that is followed by a low one as a pair,
        // dropping any surrogate without its partner, and keeping every other character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                whole += c;
                whole += text[++i];
            } else if (!c.isSurrogate()) {
                whole += c;
            }
        }
        text = whole;
        note(Change::Broken);
    }
    if (!textFitsFile(text)) {  // quotes in a text that must itself be quoted
        // A quote at the start, after a blank or after an opening bracket becomes a left curly
        // quote, any other a right one: in (say "hi" now) the first quote follows a blank and
        // opens, the second follows i and closes.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'"') continue;
            const bool opening =
                i == 0 || text[i - 1].isSpace() || QStringLiteral("([{").contains(text[i - 1]);
            text[i] = opening ? QChar(0x201C) : QChar(0x201D);
        }
        note(Change::Quotes);
    }
    return change;
}

}  // namespace

QString checkWorksheet(const WizardContent& content) {
    // The title is checked before any question, so an unusable title is reported even when every
    // question is also incomplete.
    if (const QString problem = titleProblem(content.title); !problem.isEmpty()) return problem;
    // The first problem found wins; within one question an empty question or answer is reported
    // before the tick count.
    for (int q = 0; q < kQuestions; ++q) {
        const QString number = numText(q + 1);
        const QString incomplete = QStringLiteral("You have not completed Question") + number;
        if (content.questions[q].isEmpty()) return incomplete;
        int ticked = 0;
        for (int j = 0; j < 4; ++j) {
            if (content.answers[4 * q + j].isEmpty()) return incomplete;
            if (content.ticks[4 * q + j]) ++ticked;
        }
        if (ticked == 0)
            return QStringLiteral("You have not ticked the correct answer for Question") + number;
        if (ticked > 1)
            return QStringLiteral("You have ticked more than one correct answer for Question") + number;
    }
    return {};
}

Worksheet worksheetOf(const WizardContent& content) {
    Worksheet worksheet;
    worksheet.title = content.title;
    for (int q = 0; q < kQuestions; ++q) {
        Question& question = worksheet.questions[q];
        question.text = content.questions[q];
        for (int j = 0; j < 4; ++j) {
            question.answers[j] = content.answers[4 * q + j];
            // With more than one tick the last sets correct; with none, correct keeps the value
            // Question starts with, so only checkWorksheet guarantees a single tick.
            if (content.ticks[4 * q + j]) question.correct = j + 1;
        }
    }
    return worksheet;
}

WizardContent contentOf(const Worksheet& worksheet) {
    WizardContent content;
    content.title = worksheet.title;
    for (int q = 0; q < kQuestions; ++q) {
        const Question& question = worksheet.questions[q];
        content.questions[q] = question.text;
        for (int j = 0; j < 4; ++j) content.answers[4 * q + j] = question.answers[j];
        // A correct number outside 1 to 4 leaves the question with no tick, which checkWorksheet
        // then reports.
        if (question.correct >= 1 && question.correct <= 4)
            content.ticks[4 * q + question.correct - 1] = true;
    }
    return content;
}

QString fitToFile(WizardContent& content) {
    for (int q = 0; q < kQuestions; ++q) {
        // The question's own change is named first; otherwise that of the first changed answer, in
        // box order.
        Change change = fit(content.questions[q]);
        for (int j = 0; j < 4; ++j) {
            const Change c = fit(content.answers[4 * q + j]);
            if (change == Change::None) change = c;
        }
        const QString question = QStringLiteral("Question") + numText(q + 1);
        // Returns at the first question with any change, so later questions are not fitted in this
        // call; each further save fits and names the next one.
        switch (change) {
            case Change::None:
                continue;
            case Change::LineBreak:
                return question + QStringLiteral(
                                      " had a line break in it, which has been changed to a space. Please "
                                      "check it and save again.");
            case Change::Broken:
                return question + QStringLiteral(
                                      " had a character that cannot be saved, which has been taken out. "
                                      "Please check it and save again.");
            case Change::Quotes:
                return question + QStringLiteral(
                                      " had double quotes that a worksheet cannot keep there, which have "
                                      "been changed to \u201C and \u201D. Please check it and save again.");
        }
    }
    return {};
}

QString replaceQuestion(const ContentPaths& paths, const SharedValues& shared, const QList<TopicQuiz>& topics,
                        const QString& title) {
    const QString file = worksheetPath(paths, title);
    // A title counts as taken when its file exists or the register names it, so a file with no
    // register entry, or the reverse, still asks.
    if (!QFile::exists(file) && !isRegistered(shared, title)) return {};
    QString question = QStringLiteral("A worksheet called \"%1\" already exists.").arg(title);
    // Every topic whose quiz path resolves to the same file is named, one sentence each.
    for (const TopicQuiz& topic : topics)
        if (paths.resolve(topic.worksheet) == file)
            question += QStringLiteral(" It is the quiz of the topic \"%1\".").arg(topic.title);
    return question + QStringLiteral(" Replace it?");
}

QString saveWorksheet(const ContentPaths& paths, SharedValues& shared, const WizardContent& content) {
    if (!titleProblem(content.title).isEmpty()) return kSaveProblem;
    const Worksheet worksheet = worksheetOf(content);
    const QString file = worksheetPath(paths, content.title);
    // A save that fails part-way leaves nothing behind: a new file goes, a file that was there gets its
    // old bytes back.
    QFile old(file);
    const bool existed = old.exists();
    // An existing file that cannot be read is refused before anything is written, since its bytes
    // could not be put back.
    if (existed && !old.open(QIODevice::ReadOnly)) return kSaveProblem;
    const QByteArray before = existed ? old.readAll() : QByteArray();
    old.close();
    // failed() writes the earlier bytes back with writeWholeFile, or removes a file that did not
    // exist, and yields kSaveProblem; it is used only after the new file has been written.
    const auto failed = [&] {
        if (existed)
            writeWholeFile(file, before);
        else
            QFile::remove(file);
        return kSaveProblem;
    };
    if (!writeWorksheet(file, worksheet)) return kSaveProblem;  // the file is as it was
    // An unreadable file compares unequal too, as readWorksheetFile yields an optional.
    if (readWorksheetFile(file) != worksheet) return failed();
    const QString reg = registerPath(paths);
    // The register is read back into a separate SharedValues, so the check sees what the file
    // holds rather than the values trackworksheets just set in shared.
    SharedValues check;
    if (!trackworksheets(reg, content.title, shared) || !readRegister(reg, check) ||
        !isRegistered(check, content.title))
        return failed();
    return kSaved;
}

CatalogPage catalogPage(const SharedValues& shared, int page) {
    CatalogPage out;
    // Page p covers entries 24p + 1 to 24p + 24, counted from 1. With 30 names, page 0 shows 1 to
    // 24 and keeps next, as 30 is not below 25; page 1 has last cut to 30, shows 25 to 30 and has
    // no next.
    out.previous = page > 0;
    out.next = page < CatalogPage::kLastPage;
    out.caption = QStringLiteral("Page") + numText(page + 1);
    int last = CatalogPage::kSlots * page + CatalogPage::kSlots;
    if (shared.worksheetcount < CatalogPage::kSlots * page + CatalogPage::kSlots + 1) {
        last = shared.worksheetcount;
        out.next = false;
    }
    // Also stops at kMaxWorksheets, whatever worksheetcount holds.
    for (int i = CatalogPage::kSlots * page + 1; i <= last && i <= kMaxWorksheets; ++i)
        out.names << shared.worksheetnames[i];
    return out;
}

}  // namespace bt
