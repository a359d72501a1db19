#include "repairs/newdispatch.h"

#include "data/values.h"
#include "org/departmentfinder.h"
#include "repairs/texts.h"
#include "suppliers/companyregister.h"
#include "ui/charlimit.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newdispatch.h"

#include <utility>

namespace repairs {

NewDispatch::NewDispatch(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::dispatchIdPresent,
                           .removeQuestion = text::removeItemQuestion,
                           .cancelQuestion = text::removeItemQuestion,
                           .cancel = Cancel::GiveBack,
                           .closeBox = CloseBox::AskWhenStaged,
                           .header = Header::OnceAtStart}),
      m_ui(std::make_unique<Ui::add_rep_frm>()), m_store(app.db()),
      m_jobs(app.db(), QStringLiteral("dep_query"), this)
{
    m_ui->setupUi(this);
    setLinesGrid(m_ui->item_list,
                 {{QStringLiteral("durid"), 30, text::itemIdTitle},
                  {QStringLiteral("durname"), 30, text::durableTitle}},
                 m_ui->del_btn);
    m_jobs.setMaster(&lines(), {QStringLiteral("durid")});
    m_ui->des_list->setList(&m_jobs,
                            {{QStringLiteral("RepairDescription"), 50, text::jobFieldTitle}});
    // Only a listed job can be removed.
    connect(&m_jobs, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_des->setEnabled(row >= 0); });

    // find_dur has no action: the form shows it disabled.
    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewDispatch::findDepartment);
    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewDispatch::findCompany);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewDispatch::stageItem);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewDispatch::removeLine);
    connect(m_ui->add_des, &QPushButton::clicked, this, &NewDispatch::addJob);
    connect(m_ui->del_des, &QPushButton::clicked, this, &NewDispatch::removeJob);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewDispatch::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDispatch::cancel);
    connect(m_ui->rep_des, &QPlainTextEdit::textChanged, this, &NewDispatch::limitJobText);
}

NewDispatch::~NewDispatch() = default;

// The jobs' grid follows the current item from the first opening on.
void NewDispatch::load()
{
    if (!m_jobs.isOpen())
        m_jobs.openWith(m_store.stagedJobs());
    DocumentWindow::load();
}

// The header is prepared once, at start: later openings show it as it was left.
void NewDispatch::clearHeader()
{
    for (QLineEdit* e : {m_ui->rep_id, m_ui->dept_id, m_ui->comp_id, m_ui->dur_id})
        e->clear();
    m_ui->rep_des->clear();
    m_ui->rep_date->setDate(QDate::currentDate());
}

data::ListStatement NewDispatch::stagedLines() { return m_store.stagedDispatchItems(); }

bool NewDispatch::anyStaged() { return m_store.anyDispatchLineStaged(); }

// A job text takes at most jobTextLimit characters, never half of one.
void NewDispatch::limitJobText()
{
    const QString text = m_ui->rep_des->toPlainText();
    if (data::charCount(text) <= jobTextLimit)
        return;
    m_ui->rep_des->setPlainText(ui::cutToCharacters(text, jobTextLimit));
    m_ui->rep_des->moveCursor(QTextCursor::End);
}

void NewDispatch::findDepartment() { m_app.get<org::DepartmentFinder>().findDepartment(); }

void NewDispatch::findCompany() { m_app.get<suppliers::CompanyRegister>().findCompany(); }

void NewDispatch::stageItem()
{
    const QString durid = m_ui->dur_id->text();
    if (durid.isEmpty()) {
        m_app.msg().info(text::fillItemId);
        return;
    }
    m_app.handle([&] {
        const std::optional<Item> item = m_store.item(durid);
        if (!item) {
            m_app.msg().info(text::noDispatchItem);
            return;
        }
        if (!item->is(ItemStatus::Damaged)) {
            m_app.msg().info(text::notDamaged);
            return;
        }
        // An item that came back damaged from a loan is reported, with its fault, first.
        if (m_store.awaitsNotice(item->durid)) {
            m_app.msg().info(text::reportFirst);
            return;
        }
        // On a server another program may send the item after it was read: then it is not
        // staged either.
        const std::optional<qint64> rowid = m_store.stageDispatchItem(item->durid);
        if (!rowid) {
            m_app.msg().info(text::notDamaged);
            return;
        }

        showStaged();
        // the item just added is current, ready for its jobs
        for (int row = 0; row < lines().rowCount(); ++row) {
            if (lines().value(row, QStringLiteral("rowid")).toLongLong() == *rowid) {
                lines().setCurrentRow(row);
                break;
            }
        }
        m_ui->dur_id->clear();
    });
}

// The item goes with its staged jobs.
void NewDispatch::unstageCurrent()
{
    m_store.unstageDispatchItem(lines().value(QStringLiteral("rowid")).toLongLong(),
                                lines().field(QStringLiteral("durid")));
}

// Every item and job staged in the table, whatever the grids show.
void NewDispatch::giveBackAll() { m_store.unstageDispatchLines(); }

void NewDispatch::addJob()
{
    const QString text = m_ui->rep_des->toPlainText();
    if (text.isEmpty()) {
        m_app.msg().info(text::fillJob);
        return;
    }
    // a job belongs to a staged item
    if (lines().currentRow() < 0) {
        m_app.msg().info(text::fillItemId);
        return;
    }
    const QString durid = lines().field(QStringLiteral("durid"));
    m_app.handle([&] {
        m_store.stageJob(durid, text);
        m_jobs.open();
        m_ui->rep_des->clear();
    });
}

void NewDispatch::removeJob()
{
    if (m_jobs.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(text::removeJobQuestion))
        return;
    const qint64 job = m_jobs.value(QStringLiteral("count")).toLongLong();
    m_app.handle([&] {
        m_store.unstageJob(job);
        showStaged();
    });
}

bool NewDispatch::headerComplete()
{
    return !m_ui->rep_id->text().isEmpty() && !m_ui->dept_id->text().isEmpty() &&
           !m_ui->comp_id->text().isEmpty() && m_ui->rep_date->date().isValid();
}

QString NewDispatch::documentId() { return m_ui->rep_id->text(); }

bool NewDispatch::idPresent(const QString& id) { return m_store.dispatchIdPresent(id); }

bool NewDispatch::partiesFound()
{
    const std::optional<QString> department = m_store.departmentId(m_ui->dept_id->text());
    if (!department) {
        m_app.msg().info(text::noDepartment);
        return false;
    }
    const std::optional<QString> company = m_store.companyId(m_ui->comp_id->text());
    if (!company) {
        m_app.msg().info(text::noCompany);
        return false;
    }
    m_departmentId = *department;
    m_companyId = *company;
    return true;
}

bool NewDispatch::write(const QString& id)
{
    return m_store.saveDispatch(
        {id, data::isoDate(m_ui->rep_date->date()), m_departmentId, m_companyId});
}

} // namespace repairs
