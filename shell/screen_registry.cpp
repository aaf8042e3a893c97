/*
 * Gives each screen kind the fixed name that screen goes by, and gives topic and activity screens
 * the name they were made with.
 */
#include "screen_registry.h"

namespace bt {

QString ScreenName::text() const {
    switch (kind_) {
        case Kind::None:
            return {};
        case Kind::Title:
            return QStringLiteral("Titlefrm");
        case Kind::Menu:
            return QStringLiteral("intro0");
        case Kind::Quiz:
            return QStringLiteral("multiple");
        case Kind::Results:
            return QStringLiteral("Welldone");
        case Kind::Wrong:
            return QStringLiteral("Wrong");
        case Kind::Wizard:
            return QStringLiteral("wizard");
        case Kind::Catalogue:
            return QStringLiteral("worksheets");
        case Kind::Teacher:
            return QStringLiteral("teacher");
        case Kind::Guide:
            return QStringLiteral("guide");
        case Kind::Pupils:
            return QStringLiteral("pupils");
        case Kind::ClassRecord:
            return QStringLiteral("classrec");
        // Topic and Activity return the name stored with this ScreenName instead of a fixed one.
        case Kind::Topic:
        case Kind::Activity:
            return name_;
    }
    // Reached only for a kind value outside the enumerators, and then gives an empty name, as None
    // does.
    return {};
}

}  // namespace bt
