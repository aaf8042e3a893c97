#include "topic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

namespace bt {

namespace {

constexpr std::array<const char*, kTopicEntries> kMenuCaptions{
    "Grouping of Plants",
    "Parts of a Plant",
    "Nutrition for Plants",
    "Growth of Plants",
    "Reproduction of Plants",
    "Plant Survival",
    "Plants as Food Sources",
    "Healthy Plants",
    "Habitats",
    "Classification of Animals",
    "Animals in your Locality",
    "Life Cycles of Animals",
    "Animal Adaptations",
    "Food Chains",
    "Micro-organisms",
};

// Names a topic's key may not take: the fixed screens'.
const QStringList kReservedKeys{QStringLiteral("titlefrm"),   QStringLiteral("intro0"),
                                QStringLiteral("multiple"),   QStringLiteral("welldone"),
                                QStringLiteral("wrong"),      QStringLiteral("wizard"),
                                QStringLiteral("worksheets"), QStringLiteral("teacher"),
                                QStringLiteral("guide"),      QStringLiteral("grey")};

constexpr int kMaxActivities = 3;
constexpr int kMinItems = 2;
constexpr int kMaxItems = 12;
constexpr int kMaxTitle = 40;     // the topic page's title line
constexpr int kMaxAnswer = 60;    // a label's words
constexpr int kMaxCaption = 200;  // a board's caption or a button's

// A problem found while reading: where in the file, and what.
struct Problem {
    QString place;
    QString what;
};

QString at(const QString& place, const QString& field) {
    return place.isEmpty() ? field : place + QLatin1Char('.') + field;
}
QString at(const QString& place, int index) {
    return place + QStringLiteral("[%1]").arg(index);
}

[[noreturn]] void fail(const QString& place, const QString& what) {
    throw Problem{place, what};
}

// An object's fields, each taken once: a field left untaken at the end is one the program does not know.
// The place of a field in the file is put into words only when something is wrong with it.
class Fields {
  public:
    Fields(const QJsonValue& value, QString place) : place_(std::move(place)) {
        if (!value.isObject()) fail(place_, QStringLiteral("should be an object { ... }"));
        object_ = value.toObject();
    }
    const QString& place() const { return place_; }
    QStringList names() const { return object_.keys(); }
    bool has(const QString& name) const { return object_.contains(name); }
    QJsonValue take(const QString& name) {
        const auto found = object_.constFind(name);
        if (found == object_.constEnd()) fail(at(place_, name), QStringLiteral("is missing"));
        taken_.append(name);
        return found.value();
    }
    QString text(const QString& name, int maxLength, bool mayBeEmpty = false) {
        const QJsonValue v = take(name);
        if (!v.isString()) fail(at(place_, name), QStringLiteral("should be text in double quotes"));
        const QString s = v.toString();
        if (!mayBeEmpty && s.trimmed().isEmpty()) fail(at(place_, name), QStringLiteral("is empty"));
        if (s.size() > maxLength)
            fail(at(place_, name), QStringLiteral("is longer than %1 characters").arg(maxLength));
        for (const QChar c : s)
            if (c.category() == QChar::Other_Control || c.isSurrogate())
                fail(at(place_, name), QStringLiteral("holds a control character"));
        return s;
    }
    int number(const QString& name, int min, int max) {
        const std::optional<int> n = whole(take(name), min, max);
        if (!n) fail(at(place_, name), wholeProblem(min, max));
        return *n;
    }
    double points(const QString& name) {
        const QJsonValue v = take(name);
        if (!v.isDouble() || !(v.toDouble() >= 6 && v.toDouble() <= 48))
            fail(at(place_, name), QStringLiteral("should be a font size from 6 to 48 points"));
        return v.toDouble();
    }
    bool flag(const QString& name) {
        const QJsonValue v = take(name);
        if (!v.isBool()) fail(at(place_, name), QStringLiteral("should be true or false"));
        return v.toBool();
    }
    // One of the words given, as its index.
    int choice(const QString& name, const QStringList& words) {
        const QJsonValue v = take(name);
        const int i = v.isString() ? int(words.indexOf(v.toString())) : -1;
        if (i < 0)
            fail(at(place_, name),
                 QStringLiteral("should be \"%1\"").arg(words.join(QStringLiteral("\" or \""))));
        return i;
    }
    QJsonArray array(const QString& name) {
        const QJsonValue v = take(name);
        if (!v.isArray()) fail(at(place_, name), QStringLiteral("should be a list [ ... ]"));
        return v.toArray();
    }
    // Numbers in a list, in twips on the screen: [left, top] or [left, top, width, height], as sizes allows.
    QList<int> twips(const QString& name, std::initializer_list<int> sizes) {
        const QJsonValue v = take(name);
        const QJsonArray a = v.toArray();
        QList<int> out;
        bool good = v.isArray() && std::find(sizes.begin(), sizes.end(), int(a.size())) != sizes.end();
        for (int i = 0; good && i < a.size(); ++i) {
            const std::optional<int> n = whole(a[i], 0, i % 2 == 0 ? kScreenWidthTwips : kScreenHeightTwips);
            good = n.has_value();
            if (good) out << *n;
        }
        if (!good) {
            QStringList shapes;
            for (int n : sizes)
                shapes << (n == 2 ? QStringLiteral("[left, top]")
                                  : QStringLiteral("[left, top, width, height]"));
            fail(at(place_, name), QStringLiteral("should be %1 in twips, within the screen of 12000 x 9000")
                                       .arg(shapes.join(QStringLiteral(" or "))));
        }
        return out;
    }
    TwipsBox box(const QString& name) {
        const QList<int> n = twips(name, {4});
        const TwipsBox box{n[0], n[1], n[2], n[3]};
        if (box.width == 0 || box.height == 0)
            fail(at(place_, name), QStringLiteral("has no width or no height"));
        if (!onScreen(box))
            fail(at(place_, name), QStringLiteral("goes off the screen, which is 12000 x 9000 twips"));
        return box;
    }
    // [red, green, blue], each 0 to 255.
    std::array<int, 3> colour(const QString& name) {
        const QJsonArray rgb = take(name).toArray();
        std::array<int, 3> out{};
        for (int i = 0; i < 3 && rgb.size() == 3; ++i) out[i] = whole(rgb[i], 0, 255).value_or(-1);
        if (rgb.size() != 3 || std::find(out.begin(), out.end(), -1) != out.end())
            fail(at(place_, name), QStringLiteral("should be [red, green, blue], each 0 to 255"));
        return out;
    }
    void done() const {
        for (auto it = object_.constBegin(); it != object_.constEnd(); ++it)
            if (!taken_.contains(it.key()))
                fail(at(place_, it.key()), QStringLiteral("is not a field the program knows"));
    }

    // A whole number from min to max, or nothing.
    static std::optional<int> whole(const QJsonValue& v, int min, int max) {
        const double d = v.toDouble(-1e300);
        if (!v.isDouble() || d != std::floor(d) || d < min || d > max) return std::nullopt;
        return int(d);
    }
    static QString wholeProblem(int min, int max) {
        return QStringLiteral("should be a whole number from %1 to %2").arg(min).arg(max);
    }

  private:
    QJsonObject object_;
    QStringList taken_;
    QString place_;
};

const QStringList kKinds{QStringLiteral("labelling"), QStringLiteral("ordering")};
const QStringList kHomes{QStringLiteral("stored"), QStringLiteral("label size"),
                         QStringLiteral("label width")};
const QStringList kMarkings{QStringLiteral("own box"), QStringLiteral("group")};
const QStringList kFonts{QStringLiteral("sans"), QStringLiteral("serif")};
const QStringList kAligns{QStringLiteral("left"), QStringLiteral("centre"), QStringLiteral("right")};
constexpr std::array<int, 3> kAlignFlags{0x0001, 0x0004, 0x0002};  // Qt::AlignLeft, AlignHCenter, AlignRight
constexpr int kAlignTop = 0x0020;                                  // Qt::AlignTop

// The word a caption's alignment is written as.
QString alignName(int align) {
    for (int i = 0; i < int(kAlignFlags.size()); ++i)
        if ((align & ~kAlignTop) == kAlignFlags[i]) return kAligns[i];
    return kAligns[0];
}

// A relative content path in one of the folders a topic may name ("images/poppies2.jpg").
QString contentPath(Fields& f, const QString& name, const QString& folder) {
    const QString path = f.text(name, 200);
    const QStringList parts =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (parts.size() != 2 || parts[0].compare(folder, Qt::CaseInsensitive) != 0 || parts[1].isEmpty() ||
        parts[1] == QLatin1String("..") || parts[1] == QLatin1String("."))
        fail(at(f.place(), name),
             QStringLiteral("should name a file in the %1 folder, as \"%1/name\"").arg(folder));
    return path;
}

QString pageName(Fields& f, const QString& name) {
    const QString page = f.text(name, 100);
    if (page.contains(QLatin1Char('/')) || page.contains(QLatin1Char('\\')) ||
        page.startsWith(QLatin1Char('.')) || !page.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive))
        fail(at(f.place(), name),
             QStringLiteral("should be a page's file name, as \"name.wmf\", kept in wmf and wmf2"));
    return page;
}

BoardCaption captionOf(const QJsonValue& v, const QString& place) {
    Fields f(v, place);
    BoardCaption c;
    c.name = f.text(QStringLiteral("name"), 20);
    if (c.name.size() != 6 || !c.name.startsWith(QLatin1String("Label")) || c.name[5] < u'5' ||
        c.name[5] > u'9')
        fail(at(place, QStringLiteral("name")),
             QStringLiteral("should be a caption's control name, Label5 to Label9"));
    if (f.has(QStringLiteral("index"))) c.index = f.number(QStringLiteral("index"), 0, 20);
    c.text = f.text(QStringLiteral("text"), kMaxCaption);
    c.box = f.box(QStringLiteral("box"));
    c.serif = f.choice(QStringLiteral("font"), kFonts) == 1;
    c.points = f.points(QStringLiteral("points"));
    const std::array<int, 3> colour = f.colour(QStringLiteral("colour"));
    c.red = colour[0];
    c.green = colour[1];
    c.blue = colour[2];
    c.align = kAlignFlags[f.choice(QStringLiteral("align"), kAligns)] | kAlignTop;
    if (f.has(QStringLiteral("instruction"))) c.instruction = f.flag(QStringLiteral("instruction"));
    f.done();
    return c;
}

BoardLayout layoutOf(Fields& f) {
    const QString& place = f.place();
    BoardLayout layout;
    Fields labels(f.take(QStringLiteral("labels")), at(place, QStringLiteral("labels")));
    layout.labelWidth = labels.number(QStringLiteral("width"), 300, 6000);
    layout.labelHeight = labels.number(QStringLiteral("height"), 150, 1500);
    layout.labelPoints = labels.points(QStringLiteral("points"));
    layout.wrap = labels.flag(QStringLiteral("wrap"));
    labels.done();
    layout.homeSizing = BoardLayout::HomeSizing(f.choice(QStringLiteral("homes"), kHomes));
    layout.marking = BoardLayout::Marking(f.choice(QStringLiteral("marking"), kMarkings));
    Fields title(f.take(QStringLiteral("title")), at(place, QStringLiteral("title")));
    layout.title.box = title.box(QStringLiteral("box"));
    layout.title.points = title.points(QStringLiteral("points"));
    title.done();

    const QJsonArray items = f.array(QStringLiteral("items"));
    if (items.size() < kMinItems || items.size() > kMaxItems)
        fail(at(place, QStringLiteral("items")),
             QStringLiteral("should hold %1 to %2 items").arg(kMinItems).arg(kMaxItems));
    const bool grouped = layout.marking == BoardLayout::Marking::Group;
    for (int i = 0; i < items.size(); ++i) {
        Fields item(items[i], at(at(place, QStringLiteral("items")), i));
        BoardItem b;
        b.answer = item.text(QStringLiteral("answer"), kMaxAnswer);
        for (const BoardItem& other : layout.items)
            if (other.answer == b.answer)
                fail(at(item.place(), QStringLiteral("answer")),
                     QStringLiteral("\"%1\" is the answer of another item").arg(b.answer));
        const QList<int> target = item.twips(QStringLiteral("target"), {2});
        b.targetLeft = target[0];
        b.targetTop = target[1];
        const bool twoWillDo = layout.homeSizing == BoardLayout::HomeSizing::LabelSize;
        const QList<int> home =
            twoWillDo ? item.twips(QStringLiteral("home"), {2, 4}) : item.twips(QStringLiteral("home"), {4});
        b.homeLeft = home[0];
        b.homeTop = home[1];
        if (home.size() == 4) {
            b.homeWidth = home[2];
            b.homeHeight = home[3];
            if (b.homeWidth == 0 || b.homeHeight == 0)
                fail(at(item.place(), QStringLiteral("home")), QStringLiteral("has no width or no height"));
        }
        if (grouped)
            b.group = item.text(QStringLiteral("group"), kMaxAnswer);
        else if (item.has(QStringLiteral("group")))
            fail(at(item.place(), QStringLiteral("group")),
                 QStringLiteral("is only for a board whose marking is \"group\""));
        item.done();
        layout.items << b;
    }

    const QJsonArray pictures = f.array(QStringLiteral("pictures"));
    for (int i = 0; i < pictures.size(); ++i) {
        Fields p(pictures[i], at(at(place, QStringLiteral("pictures")), i));
        BoardPicture picture;
        picture.file = contentPath(p, QStringLiteral("file"), QStringLiteral("images"));
        picture.box = p.box(QStringLiteral("box"));
        p.done();
        layout.pictures << picture;
    }
    const QJsonArray captions = f.array(QStringLiteral("captions"));
    for (int i = 0; i < captions.size(); ++i)
        layout.captions << captionOf(captions[i], at(at(place, QStringLiteral("captions")), i));
    if (const std::optional<LayoutProblem> problem = layoutProblem(layout))
        fail(at(place, problem->place), problem->what);
    return layout;
}

Topic topicOf(const QJsonValue& root, const QString& key) {
    Fields f(root, QString());
    Topic t;
    t.key = f.text(QStringLiteral("key"), 24);
    const auto small = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (!small(t.key[0]) || !std::all_of(t.key.begin(), t.key.end(),
                                         [&](QChar c) { return small(c) || (c >= u'0' && c <= u'9'); }))
        fail(QStringLiteral("key"),
             QStringLiteral("should be small letters and digits, starting with a letter"));
    if (kReservedKeys.contains(t.key))
        fail(QStringLiteral("key"), QStringLiteral("\"%1\" is the name of another screen").arg(t.key));
    if (!key.isEmpty() && t.key != key)
        fail(QStringLiteral("key"), QStringLiteral("should be \"%1\", the file's own name").arg(key));
    t.menuEntry = f.number(QStringLiteral("menuEntry"), 0, kTopicEntries - 1);
    t.title = f.text(QStringLiteral("title"), kMaxTitle);
    if (t.menuEntry != kFreeTopicEntry && t.title != menuCaption(t.menuEntry))
        fail(QStringLiteral("title"), QStringLiteral("should be \"%1\", the caption of menu entry %2")
                                          .arg(menuCaption(t.menuEntry))
                                          .arg(t.menuEntry));
    t.picture = contentPath(f, QStringLiteral("picture"), QStringLiteral("images"));
    t.worksheet = contentPath(f, QStringLiteral("quiz"), QStringLiteral("multiple"));
    if (!t.worksheet.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        fail(QStringLiteral("quiz"), QStringLiteral("should name a worksheet, as \"multiple/Title.txt\""));
    t.quizPicture = contentPath(f, QStringLiteral("quizPicture"), QStringLiteral("images"));
    t.keyFacts = pageName(f, QStringLiteral("keyFacts"));
    t.notes = pageName(f, QStringLiteral("notes"));

    const QJsonArray activities = f.array(QStringLiteral("activities"));
    if (activities.isEmpty() || activities.size() > kMaxActivities)
        fail(QStringLiteral("activities"),
             QStringLiteral("should hold 1 to %1 activities").arg(kMaxActivities));
    for (int i = 0; i < activities.size(); ++i) {
        Fields a(activities[i], at(QStringLiteral("activities"), i));
        TopicActivity activity;
        activity.kind = TopicActivity::Kind(a.choice(QStringLiteral("kind"), kKinds));
        if (a.has(QStringLiteral("caption"))) activity.caption = a.text(QStringLiteral("caption"), 30);
        activity.layout = layoutOf(a);
        a.done();
        t.activities << activity;
    }

    Fields words(f.take(QStringLiteral("pictureWords")), QStringLiteral("pictureWords"));
    for (const QString& name : words.names()) {
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.isEmpty())
            fail(at(QStringLiteral("pictureWords"), name),
                 QStringLiteral("should be a picture's file name alone"));
        t.pictureWords.insert(name.toLower(), words.text(name, kMaxCaption));
    }
    words.done();
    f.done();
    return t;
}

QJsonArray numbers(std::initializer_list<int> values) {
    QJsonArray a;
    for (int v : values) a << v;
    return a;
}
QJsonArray boxJson(const TwipsBox& b) {
    return numbers({b.left, b.top, b.width, b.height});
}

// A picture's file name for the words, in lower case: "images/Snail.jpg" gives "snail.jpg".
QString pictureKey(const QString& relativePath) {
    QString name = relativePath.toLower();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

bool isFile(const ContentPaths& paths, const QString& relativePath) {
    const QString file = paths.resolve(relativePath);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

}  // namespace

QString TopicActivity::buttonCaption() const {
    if (!caption.isEmpty()) return caption;
    return kind == Kind::Labelling ? QStringLiteral("Labelling Activity")
                                   : QStringLiteral("Ordering Activity");
}

namespace {
// Which of its kind activity i is: 1 for the first labelling board, 2 for the second...
int ordinal(const Topic& topic, int i) {
    int n = 0;
    for (int j = 0; j <= i; ++j)
        if (topic.activities[j].kind == topic.activities[i].kind) ++n;
    return n;
}
}  // namespace

ScreenName Topic::activityScreen(int i) const {
    const int n = ordinal(*this, i);
    const QString stem =
        activities[i].kind == TopicActivity::Kind::Labelling ? QStringLiteral("lab") : QStringLiteral("ord");
    return ScreenName(ScreenName::Kind::Activity, key + stem + (n > 1 ? QString::number(n) : QString()));
}

QString Topic::activityName(int i) const {
    const int n = ordinal(*this, i);
    return kKinds[int(activities[i].kind)] + (n > 1 ? QStringLiteral(" %1").arg(n) : QString());
}

QStringList Topic::pictures() const {
    QStringList out{picture, quizPicture};
    for (const TopicActivity& a : activities)
        for (const BoardPicture& p : a.layout.pictures) out << p.file;
    return out;
}

QString menuCaption(int entry) {
    return entry >= 0 && entry < kTopicEntries ? QString::fromLatin1(kMenuCaptions[entry]) : QString();
}

TopicRead readTopic(const QByteArray& json, const QString& key) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const QByteArray before = json.left(error.offset);
        const int line = int(before.count('\n')) + 1;
        const int column = int(error.offset - before.lastIndexOf('\n'));
        return {std::nullopt,
                QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(error.errorString())};
    }
    try {
        return {topicOf(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(), key), QString()};
    } catch (const Problem& p) {
        return {std::nullopt,
                (p.place.isEmpty() ? QStringLiteral("the file") : p.place) + QStringLiteral(": ") + p.what};
    }
}

QByteArray writeTopic(const Topic& t) {
    QJsonArray activities;
    for (const TopicActivity& a : t.activities) {
        const BoardLayout& l = a.layout;
        QJsonObject o;
        o[QStringLiteral("kind")] = kKinds[int(a.kind)];
        if (!a.caption.isEmpty()) o[QStringLiteral("caption")] = a.caption;
        o[QStringLiteral("labels")] = QJsonObject{{QStringLiteral("width"), l.labelWidth},
                                                  {QStringLiteral("height"), l.labelHeight},
                                                  {QStringLiteral("points"), l.labelPoints},
                                                  {QStringLiteral("wrap"), l.wrap}};
        o[QStringLiteral("homes")] = kHomes[int(l.homeSizing)];
        o[QStringLiteral("marking")] = kMarkings[int(l.marking)];
        o[QStringLiteral("title")] = QJsonObject{{QStringLiteral("box"), boxJson(l.title.box)},
                                                 {QStringLiteral("points"), l.title.points}};
        QJsonArray items;
        for (const BoardItem& i : l.items) {
            QJsonObject item{{QStringLiteral("answer"), i.answer},
                             {QStringLiteral("target"), numbers({i.targetLeft, i.targetTop})},
                             {QStringLiteral("home"),
                              i.homeWidth > 0 ? numbers({i.homeLeft, i.homeTop, i.homeWidth, i.homeHeight})
                                              : numbers({i.homeLeft, i.homeTop})}};
            if (!i.group.isEmpty()) item[QStringLiteral("group")] = i.group;
            items << item;
        }
        o[QStringLiteral("items")] = items;
        QJsonArray pictures;
        for (const BoardPicture& p : l.pictures)
            pictures << QJsonObject{{QStringLiteral("file"), p.file},
                                    {QStringLiteral("box"), boxJson(p.box)}};
        o[QStringLiteral("pictures")] = pictures;
        QJsonArray captions;
        for (const BoardCaption& c : l.captions) {
            QJsonObject caption{{QStringLiteral("name"), c.name},
                                {QStringLiteral("text"), c.text},
                                {QStringLiteral("box"), boxJson(c.box)},
                                {QStringLiteral("font"), kFonts[c.serif ? 1 : 0]},
                                {QStringLiteral("points"), c.points},
                                {QStringLiteral("colour"), numbers({c.red, c.green, c.blue})},
                                {QStringLiteral("align"), alignName(c.align)}};
            if (c.index >= 0) caption[QStringLiteral("index")] = c.index;
            if (c.instruction) caption[QStringLiteral("instruction")] = true;
            captions << caption;
        }
        o[QStringLiteral("captions")] = captions;
        activities << o;
    }
    QJsonObject words;
    for (auto it = t.pictureWords.begin(); it != t.pictureWords.end(); ++it) words[it.key()] = it.value();
    const QJsonObject root{{QStringLiteral("key"), t.key},
                           {QStringLiteral("menuEntry"), t.menuEntry},
                           {QStringLiteral("title"), t.title},
                           {QStringLiteral("picture"), t.picture},
                           {QStringLiteral("quiz"), t.worksheet},
                           {QStringLiteral("quizPicture"), t.quizPicture},
                           {QStringLiteral("keyFacts"), t.keyFacts},
                           {QStringLiteral("notes"), t.notes},
                           {QStringLiteral("activities"), activities},
                           {QStringLiteral("pictureWords"), words}};
    return QJsonDocument(root).toJson();
}

QString checkTopicFiles(const Topic& t, const ContentPaths& paths) {
    const auto missing = [](const QString& place, const QString& file) {
        return place + QStringLiteral(": \"%1\" is missing").arg(file);
    };
    if (!isFile(paths, t.picture)) return missing(QStringLiteral("picture"), t.picture);
    if (!isFile(paths, t.worksheet)) return missing(QStringLiteral("quiz"), t.worksheet);
    if (!isFile(paths, t.quizPicture)) return missing(QStringLiteral("quizPicture"), t.quizPicture);
    for (const auto& [field, page] :
         {std::pair{QStringLiteral("keyFacts"), t.keyFacts}, {QStringLiteral("notes"), t.notes}})
        for (const QString& folder : {QStringLiteral("wmf/"), QStringLiteral("wmf2/")})
            if (!isFile(paths, folder + page)) return missing(field, folder + page);
    for (int a = 0; a < t.activities.size(); ++a) {
        const QList<BoardPicture>& pictures = t.activities[a].layout.pictures;
        for (int p = 0; p < pictures.size(); ++p)
            if (!isFile(paths, pictures[p].file))
                return missing(QStringLiteral("activities[%1].pictures[%2].file").arg(a).arg(p),
                               pictures[p].file);
    }
    for (const QString& picture : t.pictures())
        if (!t.pictureWords.contains(pictureKey(picture)) && paths.pictureWords(picture).isEmpty())
            return QStringLiteral("pictureWords: \"%1\" has no words for a screen reader")
                .arg(pictureKey(picture));
    return {};
}

QHash<QString, QString> readPictureWords(const QByteArray& json, QString* problem) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QHash<QString, QString> words;
    if (!doc.isObject()) {
        if (problem) *problem = QStringLiteral("the file: should be an object of file names and words");
        return words;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isString() || it.value().toString().trimmed().isEmpty()) {
            if (problem) *problem = it.key() + QStringLiteral(": should be the words for the picture");
            continue;
        }
        words.insert(it.key().toLower(), it.value().toString());
    }
    return words;
}

const Topic* TopicCatalogue::atEntry(int menuEntry) const {
    for (const Topic& t : topics)
        if (t.menuEntry == menuEntry) return &t;
    return nullptr;
}

namespace {
bool readAll(const QString& file, QByteArray* bytes) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return false;
    *bytes = f.readAll();
    return true;
}
}  // namespace

QHash<QString, QString> loadPictureWords(const ContentPaths& paths, QStringList* problems) {
    const QString file = paths.resolve(QStringLiteral("pictures.json"));
    QByteArray bytes;
    if (!readAll(file, &bytes)) return {};
    QString problem;
    QHash<QString, QString> words = readPictureWords(bytes, &problem);
    if (!problem.isEmpty() && problems)
        *problems << QDir::toNativeSeparators(file) + QStringLiteral(": ") + problem;
    return words;
}

TopicCatalogue loadTopics(const ContentPaths& paths) {
    TopicCatalogue out;
    out.pictureWords = loadPictureWords(paths, &out.problems);
    QByteArray bytes;

    // Every file is read first, so that a topic may show a picture whose words another topic gives.
    struct Read {
        QString shown;
        TopicRead read;
    };
    QList<Read> reads;
    const QString folder = paths.resolve(QStringLiteral("topics"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString file = folder + QLatin1Char('/') + name;
        const QString shown = QDir::toNativeSeparators(file) + QStringLiteral(": ");
        TopicRead read = readAll(file, &bytes)
                             ? readTopic(bytes, name.chopped(5))
                             : TopicRead{std::nullopt, QStringLiteral("the file: cannot be read")};
        // The words of a file that reads still name its pictures, whatever else is wrong with it.
        if (read.topic)
            for (auto it = read.topic->pictureWords.begin(); it != read.topic->pictureWords.end(); ++it)
                if (!out.pictureWords.contains(it.key())) out.pictureWords.insert(it.key(), it.value());
        reads.append({shown, std::move(read)});
    }
    ContentPaths withWords = paths;
    withWords.setPictureWords(out.pictureWords);
    for (const Read& r : reads) {
        QString problem = r.read.problem;
        if (r.read.topic && problem.isEmpty()) problem = checkTopicFiles(*r.read.topic, withWords);
        if (r.read.topic && problem.isEmpty())
            if (const Topic* other = out.atEntry(r.read.topic->menuEntry))
                problem = QStringLiteral("menuEntry: entry %1 is already lit by %2.json")
                              .arg(other->menuEntry)
                              .arg(other->key);
        if (!problem.isEmpty()) {
            out.problems << r.shown + problem;
            continue;
        }
        out.topics << *r.read.topic;
    }
    std::stable_sort(out.topics.begin(), out.topics.end(),
                     [](const Topic& a, const Topic& b) { return a.menuEntry < b.menuEntry; });
    return out;
}

}  // namespace bt
