#pragma once

#include "data/database.h"

#include <QString>

namespace app {

// Where the program keeps its registers when its command line names no store: the choice
// made in the database window (server_frm) and kept in the user's settings, under the
// organisation and application "tavu" (~/.config/tavu/tavu.conf). A server is kept as its
// address only; its password is asked for at each start and never kept.
struct StoreChoice {
    bool onServer = false;
    // postgresql://user@host[:port]/database; the last server chosen, kept while the file
    // is chosen so that the window offers it again.
    QString serverAddress;
    bool operator==(const StoreChoice&) const = default;
};

StoreChoice savedStoreChoice();
// False with the reason in *error when the settings cannot be written.
bool saveStoreChoice(const StoreChoice& choice, QString* error);

using data::serverPasswordVariable;

} // namespace app
