/*
 * Connects two name boxes and their six buttons to the name levels the panel owns, keeping the
 * host's two id strings in step with what the boxes show. A user's edit or pick reaches choose(),
 * and each button reaches add(), rename() or remove() for its level. Each handler first checks the
 * host and the chosen rows, then does its database work inside the app's handle(), with gone()
 * passed ahead of the body as what runs when the row is found deleted by another program. forget()
 * and refill() put the boxes right after a change, and a signal tells the host only once handle()
 * reports the work done.
 */
#include "ui/namepanel.h"

#include "data/values.h"
#include "ui/app.h"
#include "ui/namecombo.h"

#include <QAbstractButton>

namespace ui {

using data::NameLevel;

NamePanel::NamePanel(App& app, std::unique_ptr<data::NameLevels> names, const Controls& controls,
                     Setup setup, QString& upperId, QString& lowerId, QObject* parent)
    : QObject(parent), m_app(app), m_names(std::move(names)), m_controls(controls),
      m_setup(std::move(setup)), m_upperId(upperId), m_lowerId(lowerId)
{
    // Each connection captures its own member pointer and level by copy, so each of the six
    // buttons keeps its own pair after the lambda returns.
    const auto on = [this](QAbstractButton* button, void (NamePanel::*act)(NameLevel),
                           NameLevel level) {
        connect(button, &QAbstractButton::clicked, this, [=, this] { (this->*act)(level); });
    };
    // NameCombo emits changed() only for the user's typing or picking, so filling or setting the
    // boxes from code never re-enters choose().
    connect(controls.upper, &NameCombo::changed, this, [this] { choose(NameLevel::Upper); });
    connect(controls.lower, &NameCombo::changed, this, [this] { choose(NameLevel::Lower); });
    on(controls.addUpper, &NamePanel::add, NameLevel::Upper);
    on(controls.renameUpper, &NamePanel::rename, NameLevel::Upper);
    on(controls.deleteUpper, &NamePanel::remove, NameLevel::Upper);
    on(controls.addLower, &NamePanel::add, NameLevel::Lower);
    on(controls.renameLower, &NamePanel::rename, NameLevel::Lower);
    on(controls.deleteLower, &NamePanel::remove, NameLevel::Lower);
}

NamePanel::~NamePanel() = default;

NameCombo* NamePanel::box(NameLevel level) const
{
    return level == NameLevel::Upper ? m_controls.upper : m_controls.lower;
}

// A reference to the host's own string: a write through it changes the host's field, so those
// strings must outlive the panel.
QString& NamePanel::id(NameLevel level) const
{
    return level == NameLevel::Upper ? m_upperId : m_lowerId;
}

const NamePanel::LevelTexts& NamePanel::texts(NameLevel level) const
{
    return level == NameLevel::Upper ? m_setup.upper : m_setup.lower;
}

// With chosenNeedsName, id "7" and an empty box give false; without it the same pair gives true.
bool NamePanel::chosen(NameLevel level) const
{
    if (m_setup.chosenNeedsName && box(level)->text().isEmpty())
        return false;
    return !id(level).isEmpty();
}

void NamePanel::start()
{
    m_controls.upper->clearAll();
    m_controls.lower->clearAll();
    // Without startWithFirst, both ids are empty and only the upper list is filled; the lower list
    // stays as clearAll() left it, empty.
    if (!m_setup.startWithFirst) {
        m_upperId.clear();
        m_lowerId.clear();
        refill(NameLevel::Upper);
        return;
    }
    const data::NameList upper = m_names->names(NameLevel::Upper);
    // value(0) gives an empty string when there are no upper rows, so the id is empty and the
    // lower names are asked for under an empty upper id.
    m_upperId = upper.ids.value(0);
    m_controls.upper->setNames(upper.names);
    m_controls.upper->setText(upper.names.value(0));
    const data::NameList lower = m_names->names(NameLevel::Lower, m_upperId);
    m_lowerId = lower.ids.value(0);
    m_controls.lower->setNames(lower.names);
    m_controls.lower->setText(lower.names.value(0));
}

void NamePanel::refill(NameLevel level)
{
    // Both levels pass the upper id; setNames() keeps the box's current text while replacing the
    // list.
    box(level)->setNames(m_names->names(level, m_upperId).names);
}

void NamePanel::refillLower() { refill(NameLevel::Lower); }

void NamePanel::choose(NameLevel level)
{
    // This runs inside the box's changed() emission, so revert() sets the flag that stops
    // NameCombo::userChanged() from recording the refused text as its last one.
    if (hostRefuses(AskOnChoose)) {
        box(level)->revert();
        return;
    }
    // Without trimmedLookUp the text is looked up exactly as typed, spaces included.
    const QString typed =
        m_setup.trimmedLookUp ? data::cleanText(box(level)->text()) : box(level)->text();
    const bool done = m_app.handle([&] {
        if (level == NameLevel::Upper) {
            // A lower row of the upper row chosen before is never acted on under this one.
            m_lowerId.clear();
            m_controls.lower->clearAll();
            m_upperId = m_names->idNamed(level, typed);
            refill(NameLevel::Lower);
        } else {
            // Only a lower row of the upper row shown: another may have one of that name.
            m_lowerId = m_names->idNamed(level, typed, m_upperId);
        }
    });
    if (!done)
        return;
    if (level == NameLevel::Upper)
        emit upperChosen();
    else
        emit lowerChosen();
}

void NamePanel::add(NameLevel level)
{
    const bool lower = level == NameLevel::Lower;
    // Judged by chosen(), so under chosenNeedsName an upper id with an empty upper box still stops
    // the add.
    if (lower && !chosen(NameLevel::Upper)) {
        m_app.msg().info(m_setup.upper.unchosen);
        return;
    }
    if (hostRefuses(AskOnAdd))
        return;
    const LevelTexts& say = texts(level);
    std::optional<QString> added;
    // On an upper row another program deleted, the boxes and the host show it gone.
    const auto whenGone = [this] { gone(NameLevel::Upper); };
    // Only a lower add passes a gone handler, and it forgets the upper level; an upper add passes
    // an empty function.
    m_app.handle(lower ? std::function<void()>(whenGone) : std::function<void()>(), [&] {
        const QString name =
            data::cleanText(m_app.msg().input(say.addTitle, say.addPrompt, QString()));
        std::optional<QString> within;
        if (lower && m_setup.lowerAddedWithinUpper)
            within = m_upperId;
        const QString refused = m_names->refusal(level, name, say.added, within);
        if (!refused.isEmpty()) {
            m_app.msg().info(refused);
            return;
        }
        // An empty result is reported with the level's present text from its add refusals.
        const std::optional<QString> id =
            m_names->add(level, name, within, m_upperId, m_setup.upper.unchosen);
        if (!id) {
            m_app.msg().info(say.added.present);
            return;
        }
        if (!lower && m_setup.addedUpperEmpties) {
            m_controls.upper->clearAll();
            m_controls.lower->clearAll();
            m_upperId.clear();
            m_lowerId.clear();
        }
        if (lower && m_setup.addedLowerEmpties) {
            m_controls.lower->setText(QString());
            m_lowerId.clear();
        }
        // Otherwise listed, not chosen: the boxes and the ids stay.
        refill(level);
        // Set only at the body's end, so a refusal or a thrown error leaves it empty and no signal
        // is sent.
        added = id;
    });
    if (!added)
        return;
    if (lower)
        emit lowerAdded(*added);
    else
        emit upperAdded();
}

void NamePanel::rename(NameLevel level)
{
    const bool lower = level == NameLevel::Lower;
    // This check reads only the upper id, not the upper box's text as chosen() does.
    if (lower && m_setup.lowerRenameNeedsUpper && m_upperId.isEmpty()) {
        m_app.msg().info(m_setup.upper.unchosen);
        return;
    }
    const LevelTexts& say = texts(level);
    if (!chosen(level)) {
        m_app.msg().info(say.renameUnchosen);
        return;
    }
    m_app.handle([this, level] { gone(level); },
                 [&] {
                     const QString typed =
                         m_app.msg().input(say.renameTitle, say.renamePrompt, box(level)->text());
                     const QString name = data::cleanText(typed);
                     // The unchanged name is present too.
                     std::optional<QString> within;
                     if (lower && m_setup.lowerRenamedWithinUpper)
                         within = m_upperId;
                     const QString refused = m_names->refusal(level, name, say.renamed, within);
                     if (!refused.isEmpty()) {
                         m_app.msg().info(refused);
                         return;
                     }
                     // setText() comes before refill() because setNames() keeps the current text,
                     // so the box keeps the new name over the new list.
                     m_names->rename(level, id(level), name, say.renameUnchosen);
                     box(level)->setText(name);
                     refill(level);
                 });
}

void NamePanel::remove(NameLevel level)
{
    const Unchosen rule = level == NameLevel::Upper ? m_setup.upperUnchosen : m_setup.lowerUnchosen;
    // Ignore returns before the host is asked or the question shown; Tell asks both and only then
    // says the level's unchosen text.
    if (rule == Unchosen::Ignore && !chosen(level))
        return;
    if (hostRefuses(AskOnDelete))
        return;
    // The question names the box's text, which under Forget may be empty when no row is chosen.
    if (!m_app.msg().confirm(deleteQuestion(box(level)->text())))
        return;
    const LevelTexts& say = texts(level);
    if (rule == Unchosen::Tell && !chosen(level)) {
        m_app.msg().info(say.unchosen);
        return;
    }
    const bool done =
        m_app.handle([this, level] { gone(level); },
                     [&] {
                         // Under Forget, with no row shown there is nothing to delete.
                         if (chosen(level))
                             m_names->remove(level, id(level), m_upperId, say.unchosen);
                         // Under Forget this empties the boxes even when nothing was deleted.
                         forget(level);
                     });
    if (!done)
        return;
    if (level == NameLevel::Upper)
        emit upperRemoved();
    else
        emit lowerRemoved();
}

void NamePanel::forget(NameLevel level)
{
    // Nothing is filed under a deleted row: no lower row is chosen either way.
    m_lowerId.clear();
    if (level == NameLevel::Upper) {
        m_upperId.clear();
        m_controls.lower->clearAll();
        m_controls.upper->clearAll();
    } else {
        m_controls.lower->setText(QString());
    }
    // After an upper delete this relists the upper names; after a lower delete it relists the
    // lower names under the upper id, which stays.
    refill(level);
}

// The same emptying and signal as a finished remove(), for a row another program deleted.
void NamePanel::gone(NameLevel level)
{
    forget(level);
    if (level == NameLevel::Upper)
        emit upperRemoved();
    else
        emit lowerRemoved();
}

} // namespace ui
