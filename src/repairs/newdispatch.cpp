#include "repairs/newdispatch.h"

#include "data/staging.h"
#include "data/values.h"
#include "org/departmentfinder.h"
#include "repairs/dispatchlist.h"
#include "repairs/itemstatus.h"
#include "suppliers/companyregister.h"
#include "ui/charlimit.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newdispatch.h"

#include <QShowEvent>

namespace repairs {

namespace {
const data::Staging& items = data::staged::durablerepair2;
const data::Staging& jobs = data::staged::durablerepair3;

// The staged items with the model name of each; an item whose row or model is gone is
// still listed, so it can be removed.
const QString stagedItemsSql =
    QStringLiteral("select durablerepair2.rowid, durablerepair2.durid, durable.durname "
                   "from durablerepair2 "
                   "left join durable2 on durable2.durid = durablerepair2.durid "
                   "left join durable on durable.serialno = durable2.serialno "
                   "where durablerepair2.durrepairid = 'tmp'");

const QString removeItemQuestion = QStringLiteral("ต้องการลบรายการครุภัณฑ์นี้ ออกจากใบรายการ");
const QString fillItemId = QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์");
} // namespace

NewDispatch::NewDispatch(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::add_rep_frm>()),
      m_items(app.db(), QStringLiteral("item_query"), this),
      m_jobs(app.db(), QStringLiteral("dep_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_jobs.setMaster(&m_items, {QStringLiteral("durid")});
    m_ui->item_list->setList(&m_items, {{QStringLiteral("durid"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                                        {QStringLiteral("durname"), 30, QStringLiteral("ครุภัณฑ์")}});
    m_ui->des_list->setList(
        &m_jobs, {{QStringLiteral("RepairDescription"), 50, QStringLiteral("RepairDescription")}});
    // Only a listed item or job can be removed.
    connect(&m_items, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });
    connect(&m_jobs, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_des->setEnabled(row >= 0); });

    // find_dur has no action: the form shows it disabled.
    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewDispatch::findDepartment);
    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewDispatch::findCompany);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewDispatch::stageItem);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewDispatch::removeItem);
    connect(m_ui->add_des, &QPushButton::clicked, this, &NewDispatch::addJob);
    connect(m_ui->del_des, &QPushButton::clicked, this, &NewDispatch::removeJob);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewDispatch::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDispatch::cancel);
    connect(m_ui->rep_des, &QPlainTextEdit::textChanged, this, &NewDispatch::limitJobText);
}

NewDispatch::~NewDispatch() = default;

// The header is prepared once, at start: later openings show it as it was left.
void NewDispatch::load()
{
    for (QLineEdit* e : {m_ui->rep_id, m_ui->dept_id, m_ui->comp_id, m_ui->dur_id})
        e->clear();
    m_ui->rep_des->clear();
    m_ui->rep_date->setDate(QDate::currentDate());
    m_jobs.openWith(
        QStringLiteral("select * from durablerepair3 where durid = ? and durrepairid = 'tmp'"));
    relistItems();
}

// Each opening lists the items and jobs still staged, also those an earlier opening left.
void NewDispatch::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!event->spontaneous())
        m_app.handle([this] { relistItems(); });
}

void NewDispatch::relistItems() { m_items.openWith(stagedItemsSql); }

bool NewDispatch::anyStaged() { return items.any(m_query) || jobs.any(m_query); }

// A job text takes at most jobTextLimit characters, never half of one.
void NewDispatch::limitJobText()
{
    const QString text = m_ui->rep_des->toPlainText();
    if (data::charCount(text) <= jobTextLimit)
        return;
    m_ui->rep_des->setPlainText(ui::cutToCharacters(text, jobTextLimit));
    m_ui->rep_des->moveCursor(QTextCursor::End);
}

void NewDispatch::findDepartment()
{
    m_app.get<org::DepartmentFinder>().findDepartment();
}

void NewDispatch::findCompany()
{
    m_app.get<suppliers::CompanyRegister>().findCompany();
}

void NewDispatch::stageItem()
{
    const QString durid = m_ui->dur_id->text();
    if (durid.isEmpty()) {
        m_app.msg().info(fillItemId);
        return;
    }
    m_app.handle([&] {
        const Item item = findItem(m_query, durid);
        if (!item.found) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        if (!item.is(ItemStatus::Damaged)) {
            m_app.msg().info(QStringLiteral("สถานะของครุภัณฑ์ ไม่พร้อมที่จะทำการส่งซ่อมได้ กรุณาตรวจสอบ"));
            return;
        }
        // The item moves only while it is still damaged: on a server another program may
        // have sent it since it was read, and then nothing is staged.
        qint64 rowid = 0;
        bool moved = false;
        {
            data::Transaction t(m_app.db());
            m_query
                .set(QStringLiteral("insert into durablerepair2(durrepairid,durid,price) "
                                    "values('tmp',?,0.0)"),
                     {item.durid})
                .exec();
            rowid = m_query.lastInsertId();
            moved = durables::moveItemStatus(m_query, item.durid, ItemStatus::Damaged,
                                             ItemStatus::InRepair);
            if (moved)
                t.commit();
        }
        if (!moved) {
            m_app.msg().info(QStringLiteral("สถานะของครุภัณฑ์ ไม่พร้อมที่จะทำการส่งซ่อมได้ กรุณาตรวจสอบ"));
            return;
        }

        relistItems();
        // the item just added is current, ready for its jobs
        for (int row = 0; row < m_items.rowCount(); ++row) {
            if (m_items.value(row, QStringLiteral("rowid")).toLongLong() == rowid) {
                m_items.setCurrentRow(row);
                break;
            }
        }
        m_ui->dur_id->clear();
    });
}

void NewDispatch::removeItem()
{
    if (m_items.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(removeItemQuestion))
        return;
    const qint64 rowid = m_items.value(QStringLiteral("rowid")).toLongLong();
    const QString durid = m_items.field(QStringLiteral("durid"));
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        // an item saved meanwhile is no longer this dispatch's: it keeps its jobs and status
        if (items.removeLine(m_query, rowid, {{QStringLiteral("durid"), durid}})) {
            m_query
                .set(QStringLiteral(
                         "delete from durablerepair3 where durid = ? and durrepairid = 'tmp'"),
                     {durid})
                .exec();
            durables::setItemStatus(m_query, durid, ItemStatus::Damaged);
        }
        t.commit();
        relistItems();
    });
}

void NewDispatch::addJob()
{
    const QString text = m_ui->rep_des->toPlainText();
    if (text.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกรายละเอียดการซ่อม"));
        return;
    }
    // a job belongs to a staged item
    if (m_items.currentRow() < 0) {
        m_app.msg().info(fillItemId);
        return;
    }
    const QString durid = m_items.field(QStringLiteral("durid"));
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        m_query
            .set(QStringLiteral("insert into durablerepair3(durrepairid,durid,repairdescription,"
                                "price) values('tmp',?,?,0.0)"),
                 {durid, text})
            .exec();
        t.commit();
        m_jobs.open();
        m_ui->rep_des->clear();
    });
}

void NewDispatch::removeJob()
{
    if (m_jobs.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบรายการซ่อมครุภัณฑ์นี้")))
        return;
    const qint64 job = m_jobs.value(QStringLiteral("count")).toLongLong();
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        // only a job still staged: a saved dispatch keeps its jobs
        m_query
            .set(QStringLiteral(
                     "delete from durablerepair3 where count = ? and durrepairid = 'tmp'"),
                 {job})
            .exec();
        t.commit();
        relistItems();
    });
}

void NewDispatch::save()
{
    const QString id = m_ui->rep_id->text();
    const QString deptid = m_ui->dept_id->text();
    const QString compid = m_ui->comp_id->text();
    if (id.isEmpty() || deptid.isEmpty() || compid.isEmpty() || !m_ui->rep_date->date().isValid()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from durablerepair where durrepairid = ?"), {id})
            .open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบส่งซ่อม จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        m_query.set(QStringLiteral("select * from department where deptid = ?"), {deptid}).open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อหน่วยงาน จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        const QString department = m_query.field(QStringLiteral("deptid"));
        m_query.set(QStringLiteral("select * from company where compid = ?"), {compid}).open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ"));
            return;
        }
        const QString company = m_query.field(QStringLiteral("compid"));

        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("durablerepair"),
                                          QStringLiteral("durrepairid"), id);
            if (!taken) {
                m_query
                    .set(QStringLiteral(
                             "insert into durablerepair(durrepairid,durrepairdate,departid,"
                             "compid) values(?,?,?,?)"),
                         {id, data::isoDate(m_ui->rep_date->date()), department, company})
                    .exec();
                items.rekey(m_query, id);
                jobs.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบส่งซ่อม จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }

        m_app.get<DispatchList>().reload();
        relistItems();
        closeWindow();
    });
}

void NewDispatch::cancel()
{
    if (!m_app.msg().confirm(removeItemQuestion))
        return;
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        // the items staged in the table, whatever the grid shows
        durables::setStagedItemsStatus(m_query, items, ItemStatus::Damaged);
        m_query.set(QStringLiteral("delete from durablerepair2 where durrepairid = 'tmp'")).exec();
        m_query.set(QStringLiteral("delete from durablerepair3 where durrepairid = 'tmp'")).exec();
        t.commit();
        relistItems();
        closeWindow();
    });
}

void NewDispatch::reject()
{
    bool staged = true;
    m_app.handle([&] { staged = anyStaged(); });
    if (staged)
        cancel();
    else
        closeWindow();
}

} // namespace repairs
