#include "repairs/newnotice.h"

#include "data/staging.h"
#include "data/values.h"
#include "org/staffregister.h"
#include "repairs/itemstatus.h"
#include "repairs/noticeline.h"
#include "repairs/noticelist.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newnotice.h"

#include <QShowEvent>

namespace repairs {

namespace {
const data::Staging& lines = data::staged::durableinformrepair2;

// The staged lines with the model name of each item; a line whose item or model is gone
// is still listed, so it can be removed.
const QString stagedLinesSql =
    QStringLiteral("select durableinformrepair2.rowid, durableinformrepair2.durid, "
                   "durableinformrepair2.repairdescription, durable.durname "
                   "from durableinformrepair2 "
                   "left join durable2 on durableinformrepair2.durid = durable2.durid "
                   "left join durable on durable2.serialno = durable.serialno "
                   "where durableinformrepair2.durinrepairid = 'tmp'");
} // namespace

NewNotice::NewNotice(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::add_inform_frm>()),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->item_list->setList(
        &m_lines, {{QStringLiteral("durid"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                   {QStringLiteral("durname"), 30, QStringLiteral("ครุภัณฑ์")},
                   {QStringLiteral("repairdescription"), 50, QStringLiteral("อาการเสีย")}});
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });

    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewNotice::findStaff);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewNotice::addLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewNotice::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewNotice::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewNotice::cancel);
}

NewNotice::~NewNotice() = default;

// The header is prepared once, at start: later openings show it as it was left.
void NewNotice::load()
{
    m_ui->rep_id->clear();
    m_ui->emp_id->clear();
    m_ui->inform_date->setDate(QDate::currentDate());
    relistLines();
}

// Each opening lists the lines still staged, also those an earlier opening left.
void NewNotice::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!event->spontaneous())
        m_app.handle([this] { relistLines(); });
}

void NewNotice::relistLines() { m_lines.openWith(stagedLinesSql); }

void NewNotice::findStaff()
{
    m_app.get<org::StaffRegister>().findStaff();
}

void NewNotice::addLine() { m_app.showModal<NoticeLine>(); }

void NewNotice::removeLine()
{
    if (m_lines.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบรายการครุภัณฑ์นี้ ออกจากใบรายการ")))
        return;
    const qint64 rowid = m_lines.value(QStringLiteral("rowid")).toLongLong();
    const QString durid = m_lines.field(QStringLiteral("durid"));
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        // a line saved meanwhile is no longer this notice's: its item keeps its status
        if (lines.removeLine(m_query, rowid, {{QStringLiteral("durid"), durid}}))
            durables::setItemStatus(m_query, durid, ItemStatus::Free);
        t.commit();
        relistLines();
    });
}

void NewNotice::save()
{
    const QString id = m_ui->rep_id->text();
    const QString empid = m_ui->emp_id->text();
    if (id.isEmpty() || empid.isEmpty() || !m_ui->inform_date->date().isValid()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    m_app.handle([&] {
        // An id is taken when staged or saved lines carry it, and when a notice saved
        // without lines has it.
        const QString idPresent =
            QStringLiteral("พบหมายเลขใบแจ้งซ่อมท่ีระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
        m_query
            .set(QStringLiteral("select * from durableinformrepair2 where durinrepairid = ?"), {id})
            .open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(idPresent);
            return;
        }
        m_query
            .set(QStringLiteral("select * from durableinformrepair where durinrepairid = ?"), {id})
            .open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(idPresent);
            return;
        }
        m_query.set(QStringLiteral("select * from employee where empid = ?"), {empid}).open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        const QString reporter = m_query.field(QStringLiteral("empid"));

        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("durableinformrepair"),
                                          QStringLiteral("durinrepairid"), id);
            if (!taken) {
                m_query
                    .set(QStringLiteral(
                             "insert into durableinformrepair(durinrepairid,durinrepairdate,"
                             "emprepair) values(?,?,?)"),
                         {id, data::isoDate(m_ui->inform_date->date()), reporter})
                    .exec();
                lines.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(idPresent);
            return;
        }

        m_app.get<NoticeList>().reload();
        relistLines();
        closeWindow();
    });
}

void NewNotice::cancel()
{
    if (!m_app.msg().confirm(QStringLiteral("ต้องการยกเลิกการแจ้งซ่อมครุภัณฑ์")))
        return;
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        // the lines staged in the table, whatever the grid shows
        durables::setStagedItemsStatus(m_query, lines, ItemStatus::Free);
        m_query.set(QStringLiteral("delete from durableinformrepair2 where durinrepairid = 'tmp'"))
            .exec();
        t.commit();
        relistLines();
        closeWindow();
    });
}

void NewNotice::reject()
{
    bool staged = true;
    m_app.handle([&] { staged = lines.any(m_query); });
    if (staged)
        cancel();
    else
        closeWindow();
}

} // namespace repairs
