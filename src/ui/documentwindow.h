#pragma once

#include "data/listquery.h"
#include "ui/window.h"

#include <QString>

class QAbstractButton;

namespace ui {

class Grid;
struct Column;

// The base of the windows that write a new document (a material receipt or issue, a
// durable receipt, a loan, a repair notice, a dispatch). Its lines are staged as they are
// added (each taking what it takes at once: stock, an item's status) and listed in the
// window's grid; removing one asks and gives back exactly that line's take; the save
// checks the header, looks the id up and the parties, and writes the header and moves the
// staged lines to it in one transaction; the cancel and the close box either refuse while
// lines are staged or give every staged line back.
//
// Each window says only what differs: its rules (texts, how it cancels), its header boxes,
// its store's statements for the lines, and its save's checks and header.
class DocumentWindow : public Window {
    Q_OBJECT
public:
    // How a document whose lines are staged is given up.
    enum class Cancel {
        // refused while a line is staged: the user removes the lines one by one first
        RefuseWhileStaged,
        // every staged line is removed, what each took given back
        GiveBack,
    };
    // How the close box (and Esc) give the document up.
    enum class CloseBox {
        // as the cancel button does
        AsCancel,
        // closes at once when nothing is staged; otherwise asks the cancel question and,
        // on Yes, gives everything back and closes
        AskWhenStaged,
    };
    // When the header's boxes are emptied (and its date set).
    enum class Header {
        // at each opening: a new document each time
        EachOpening,
        // once, at start: later openings show the boxes as they were left
        OnceAtStart,
    };
    struct Rules {
        QString fillAll = {};          // a header box is empty
        QString idPresent = {};        // a document of the id is present already
        QString removeQuestion = {};   // asked before a line is removed
        QString cancelQuestion = {};   // asked before the cancel gives up ("" asks nothing)
        QString removeLinesFirst = {}; // the cancel's refusal while lines are staged
        Cancel cancel = Cancel::RefuseWhileStaged;
        bool cancelCloses = true; // whether the cancel button closes the window
        CloseBox closeBox = CloseBox::AsCancel;
        Header header = Header::EachOpening;
    };

protected:
    DocumentWindow(App& app, Rules rules);

    // The grid of the staged lines, its columns and the button that removes the current
    // one (enabled only while a line is current); the constructor calls it once.
    void setLinesGrid(Grid* grid, const QList<Column>& columns, QAbstractButton* removeButton);
    data::ListQuery& lines() { return m_lines; }

    // ---- what each window says
    // Empties the header's boxes and sets its date (when, the rules say).
    virtual void clearHeader() = 0;
    // The statement listing the staged lines (each with its rowid).
    virtual data::ListStatement stagedLines() = 0;
    // Shows what follows from the lines listed (totals), after each listing.
    virtual void linesListed() {}
    // Whether any line is staged, in the table, whatever the grid shows.
    virtual bool anyStaged() = 0;
    // Removes the current line of lines() while it is still staged and gives back what it
    // took; runs under App::handle.
    virtual void unstageCurrent() = 0;
    // Removes every staged line and gives back what each took (Cancel::GiveBack).
    virtual void giveBackAll() {}
    // The save: whether every required box is filled, the document id typed, whether that
    // id is present already (saved, or the staging id), the parties looked up (false once
    // the window has shown why it cannot save), and the write of the header with the lines
    // moved to it in one transaction (false, nothing written, when another program saved
    // the id meanwhile).
    virtual bool headerComplete() = 0;
    // The checks of the header's values beyond being filled in, made before the id is
    // looked up (false once the window has shown why it cannot save); runs under
    // App::handle.
    virtual bool headerValid() { return true; }
    virtual QString documentId() = 0;
    virtual bool idPresent(const QString& id) = 0;
    virtual bool partiesFound() = 0;
    virtual bool write(const QString& id) = 0;

    void load() override;
    void reject() override;

protected slots:
    // Lists the staged lines again.
    void showStaged();
    void removeLine();
    void save();
    void cancel();

private:
    // The cancel's steps after its question.
    void giveUp();
    // Closes the window, its lines left staged, when the last handler stopped because the
    // server could not be reached; true when it did.
    bool closedWhileServerLost();

    Rules m_rules;
    data::ListQuery m_lines;
    bool m_headerCleared = false;
};

} // namespace ui
