#pragma once

#include "data/names.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;

namespace ui {

class App;
class NameCombo;

// The behaviour of a panel of two levels of names (a group and its type, a division and
// its department): a box of upper names and a box of the current upper row's lower names,
// each with add, rename and delete buttons. It works on controls its host's form already
// has, so the form keeps their layout and their names, and on ids the host keeps, so the
// host's other handlers read and set them as before. What differs between the registers
// is its setup: the texts, when the host is asked first, and the few rules below.
//
// The ids always belong to the names the boxes show: choosing an upper name empties the
// lower; deleting the upper row empties both.
class NamePanel : public QObject {
    Q_OBJECT
public:
    struct Controls {
        NameCombo* upper;
        NameCombo* lower;
        QAbstractButton* addUpper;
        QAbstractButton* renameUpper;
        QAbstractButton* deleteUpper;
        QAbstractButton* addLower;
        QAbstractButton* renameLower;
        QAbstractButton* deleteLower;
    };

    struct LevelTexts {
        QString addTitle, addPrompt;
        data::NameRefusals added;
        QString renameTitle, renamePrompt;
        data::NameRefusals renamed;
        // Said when a rename finds no row chosen, or finds it gone.
        QString renameUnchosen;
        // Said when a delete finds no row chosen, or finds it gone; of the upper level,
        // also when a lower name is added (or renamed, see below) with no upper row.
        QString unchosen;
    };

    // Which handlers ask the host's mayChange() first (the host writes what was typed in
    // its own pane); false stops the handler.
    enum Ask { AskOnChoose = 1, AskOnAdd = 2, AskOnDelete = 4 };

    // What a delete does when no row is chosen: nothing at all, before any question; say
    // the level's unchosen text once the delete is confirmed; or, once confirmed, delete
    // nothing and empty the boxes as if the row were deleted.
    enum class Unchosen { Ignore, Tell, Forget };

    struct Setup {
        LevelTexts upper, lower;
        int asks = 0;
        std::function<bool()> mayChange;
        // A row is chosen only when its box shows a name too, not only when its id is set.
        bool chosenNeedsName = false;
        // The look-ups of a typed name leave out the spaces around it.
        bool trimmedLookUp = false;
        // At start the first upper name and its first lower name are shown, else none.
        bool startWithFirst = false;
        // An added upper name empties both boxes and ids (else it is only listed); an
        // added lower name empties the lower box and id.
        bool addedUpperEmpties = false;
        bool addedLowerEmpties = false;
        // A lower name is unique under its upper row, else over every upper row.
        bool lowerAddedWithinUpper = false;
        bool lowerRenamedWithinUpper = false;
        // A lower rename first asks for an upper row.
        bool lowerRenameNeedsUpper = false;
        Unchosen upperUnchosen = Unchosen::Tell;
        Unchosen lowerUnchosen = Unchosen::Tell;
    };

    NamePanel(App& app, std::unique_ptr<data::NameLevels> names, const Controls& controls,
              Setup setup, QString& upperId, QString& lowerId, QObject* parent);
    ~NamePanel() override;

    // Fills the boxes as the setup says (throws DbError); the host's reload calls it.
    void start();
    // Lists the lower names of the upper id again; the text stays.
    void refillLower();

signals:
    // The user typed or picked an upper name (the lower is then empty), or a lower name.
    void upperChosen();
    void lowerChosen();
    // A name was added: an upper one, or a lower one with its new id.
    void upperAdded();
    void lowerAdded(const QString& id);
    // A row went, with what it takes with it, deleted here or found deleted by another
    // program (also a delete that found none chosen, where the setup says Forget).
    void upperRemoved();
    void lowerRemoved();

private:
    void choose(data::NameLevel level);
    void add(data::NameLevel level);
    void rename(data::NameLevel level);
    void remove(data::NameLevel level);

    NameCombo* box(data::NameLevel level) const;
    QString& id(data::NameLevel level) const;
    const LevelTexts& texts(data::NameLevel level) const;
    bool chosen(data::NameLevel level) const;
    // The host, asked first by this handler, stops it.
    bool hostRefuses(Ask ask) const { return (m_setup.asks & ask) && !m_setup.mayChange(); }
    void refill(data::NameLevel level);
    // The boxes once the row they showed is deleted.
    void forget(data::NameLevel level);
    // The row was found deleted by another program: the boxes and the host show it gone.
    void gone(data::NameLevel level);

    App& m_app;
    std::unique_ptr<data::NameLevels> m_names;
    Controls m_controls;
    Setup m_setup;
    QString& m_upperId;
    QString& m_lowerId;
};

} // namespace ui
