/*
 * Supplies the hooks of a document window for a repair notice, with the store doing every database
 * step. The staged-line hooks (listing, counting, removing one or all) go straight to the store's
 * staging statements, and the header hooks read the three header boxes. partiesFound keeps the
 * reporter's stored id in a member that write puts into the header, so write needs a successful
 * partiesFound first.
 */
#include "repairs/newnotice.h"

#include "data/values.h"
#include "org/staffregister.h"
#include "repairs/noticeline.h"
#include "repairs/texts.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newnotice.h"

#include <utility>

namespace repairs {

NewNotice::NewNotice(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::noticeIdPresent,
                           .removeQuestion = text::removeItemQuestion,
                           .cancelQuestion = text::cancelNoticeQuestion,
                           .cancel = Cancel::GiveBack,
                           .closeBox = CloseBox::AskWhenStaged,
                           .header = Header::OnceAtStart}),
      m_ui(std::make_unique<Ui::add_inform_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    // The column names must match those stagedNoticeLines selects (durid, durname,
    // repairdescription); rowid, also selected, is not shown, but unstageCurrent reads it.
    setLinesGrid(m_ui->item_list,
                 {{QStringLiteral("durid"), 30, text::itemIdTitle},
                  {QStringLiteral("durname"), 30, text::durableTitle},
                  {QStringLiteral("repairdescription"), 50, text::faultTitle}},
                 m_ui->del_btn);
    // The line window stages the lines: this window hears of each through its notice.
    listen(data::Register::RepairNotices);

    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewNotice::findStaff);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewNotice::addLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewNotice::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewNotice::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewNotice::cancel);
}

NewNotice::~NewNotice() = default;

// The header is prepared once, at start: later openings show it as it was left.
void NewNotice::clearHeader()
{
    // With the id and staff boxes empty, headerComplete is false, so a cleared header cannot be
    // saved until both are filled.
    m_ui->rep_id->clear();
    m_ui->emp_id->clear();
    m_ui->inform_date->setDate(QDate::currentDate());
}

data::ListStatement NewNotice::stagedLines() { return m_store.stagedNoticeLines(); }

void NewNotice::refresh() { showStaged(); }

bool NewNotice::anyStaged() { return m_store.anyNoticeLineStaged(); }

void NewNotice::findStaff() { m_app.get<org::StaffRegister>().findStaff(); }

void NewNotice::addLine() { m_app.showModal<NoticeLine>(); }

void NewNotice::unstageCurrent()
{
    // The grid's current row names the line by its rowid and its item by durid; the store gives
    // the item its status back only while that line is still staged.
    m_store.unstageNoticeLine(lines().value(QStringLiteral("rowid")).toLongLong(),
                              lines().field(QStringLiteral("durid")));
}

// Every line staged in the table, whatever the grid shows.
void NewNotice::giveBackAll() { m_store.unstageNoticeLines(); }

bool NewNotice::headerComplete()
{
    return !m_ui->rep_id->text().isEmpty() && !m_ui->emp_id->text().isEmpty() &&
           m_ui->inform_date->date().isValid();
}

QString NewNotice::documentId() { return m_ui->rep_id->text(); }

bool NewNotice::idPresent(const QString& id) { return m_store.noticeIdPresent(id); }

bool NewNotice::partiesFound()
{
    // The typed staff id is looked up, and the header gets the id as the employee table stores it.
    const std::optional<QString> reporter = m_store.staffId(m_ui->emp_id->text());
    if (!reporter) {
        m_app.msg().info(text::noStaff);
        return false;
    }
    m_reporterId = *reporter;
    return true;
}

bool NewNotice::write(const QString& id)
{
    // The date box's date goes in as ISO text.
    return m_store.saveNotice({id, data::isoDate(m_ui->inform_date->date()), m_reporterId});
}

} // namespace repairs
