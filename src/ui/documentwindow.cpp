#include "ui/documentwindow.h"

#include "ui/grid.h"

#include <QAbstractButton>

#include <utility>

namespace ui {

DocumentWindow::DocumentWindow(App& app, Rules rules)
    : Window(app, Reload::EachShowing), m_rules(std::move(rules)),
      m_lines(app.db(), QStringLiteral("item_query"), this)
{
}

void DocumentWindow::setLinesGrid(Grid* grid, const QList<Column>& columns,
                                  QAbstractButton* removeButton)
{
    grid->setList(&m_lines, columns);
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, removeButton,
            [removeButton](int row) { removeButton->setEnabled(row >= 0); });
}

// Each opening starts a new header over the lines still staged, also those left by an
// earlier opening that was never saved (or a program that ended without saving).
void DocumentWindow::load()
{
    if (m_rules.header == Header::EachOpening || !std::exchange(m_headerCleared, true))
        clearHeader();
    showStaged();
}

void DocumentWindow::showStaged()
{
    m_lines.openWith(stagedLines());
    linesListed();
}

void DocumentWindow::removeLine()
{
    if (m_lines.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(m_rules.removeQuestion))
        return;
    m_app.handle([&] {
        unstageCurrent();
        showStaged();
    });
}

void DocumentWindow::save()
{
    if (!headerComplete()) {
        m_app.msg().info(m_rules.fillAll);
        return;
    }
    const QString id = documentId();
    m_app.handle([&] {
        if (!headerValid())
            return;
        if (idPresent(id)) {
            m_app.msg().info(m_rules.idPresent);
            return;
        }
        if (!partiesFound())
            return;
        // On a server another program may have saved a document of this id since it was
        // looked for: write() looks again, in turn with the other saves.
        if (!write(id)) {
            m_app.msg().info(m_rules.idPresent);
            return;
        }
        showStaged();
        closeWindow();
    });
}

void DocumentWindow::cancel()
{
    if (!m_rules.cancelQuestion.isEmpty() && !m_app.msg().confirm(m_rules.cancelQuestion))
        return;
    giveUp();
}

// Where the server cannot be reached, the cancel and the close box still close the window:
// its lines stay staged on the server, as a program that ended would leave them, and are
// listed at its next opening.
bool DocumentWindow::closedWhileServerLost()
{
    if (!m_app.serverLost())
        return false;
    closeWindow();
    return true;
}

void DocumentWindow::giveUp()
{
    if (m_rules.cancel == Cancel::RefuseWhileStaged) {
        bool staged = true;
        if (!m_app.handle([&] { staged = anyStaged(); })) {
            closedWhileServerLost();
            return;
        }
        if (staged) {
            m_app.msg().info(m_rules.removeLinesFirst);
            return;
        }
        closeWindow();
        return;
    }
    const bool givenBack = m_app.handle([&] {
        giveBackAll();
        showStaged();
    });
    if (!m_rules.cancelCloses)
        return;
    if (givenBack)
        closeWindow();
    else
        closedWhileServerLost();
}

void DocumentWindow::reject()
{
    if (m_rules.closeBox == CloseBox::AsCancel) {
        cancel();
        return;
    }
    bool staged = true;
    if (!m_app.handle([&] { staged = anyStaged(); })) {
        closedWhileServerLost();
        return;
    }
    if (!staged) {
        closeWindow();
        return;
    }
    if (!m_rules.cancelQuestion.isEmpty() && !m_app.msg().confirm(m_rules.cancelQuestion))
        return;
    const bool givenBack = m_app.handle([&] {
        giveBackAll();
        showStaged();
    });
    if (givenBack)
        closeWindow();
    else
        closedWhileServerLost();
}

} // namespace ui
