#include "durables/newloan.h"

#include "data/staging.h"
#include "data/values.h"
#include "durables/durableregister.h"
#include "durables/itemstatus.h"
#include "durables/loanlist.h"
#include "org/departmentfinder.h"
#include "org/staffregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newloan.h"

namespace durables {

namespace {
const data::Staging& lines = data::staged::durableborrow2;

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
} // namespace

NewLoan::NewLoan(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::new_bor_frm>()),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    // An item number is a serial number of up to 20 characters and a count of 10 digits.
    m_ui->item_list->setList(&m_lines, {{QStringLiteral("durid"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                                        {QStringLiteral("durname"), 30, QStringLiteral("ครุภัณฑ์")}});
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });

    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewLoan::findDepartment);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &NewLoan::findBorrower);
    connect(m_ui->find_semp, &QPushButton::clicked, this, &NewLoan::findApprover);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewLoan::findDurable);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewLoan::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewLoan::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewLoan::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewLoan::cancel);
}

NewLoan::~NewLoan() = default;

// Each opening starts a new header over the lines still staged, also those left by an
// earlier run.
void NewLoan::load()
{
    for (QLineEdit* e : {m_ui->bor_id, m_ui->dept_id, m_ui->emp_id, m_ui->semp_id, m_ui->dur_id})
        e->clear();
    m_ui->bor_date->setDate(QDate::currentDate());
    showStaged();
}

// Each staged line with the name of its item's model; a line whose item or model is gone
// is listed with an empty name.
void NewLoan::showStaged()
{
    m_lines.openWith(QStringLiteral(
        "select durableborrow2.rowid as rowid, durableborrow2.durid as durid, durable.durname "
        "as durname from durableborrow2 "
        "left join durable2 on durable2.durid = durableborrow2.durid "
        "left join durable on durable.serialno = durable2.serialno "
        "where durableborrow2.durbowid = 'tmp'"));
}

void NewLoan::findDepartment()
{
    m_app.get<org::DepartmentFinder>().findDepartment();
}

void NewLoan::findBorrower()
{
    m_app.get<org::StaffRegister>().findStaff();
}

void NewLoan::findApprover()
{
    m_app.get<org::StaffRegister>().findStaff();
}

void NewLoan::findDurable()
{
    m_app.get<DurableRegister>().findDurable();
}

// Lends a free item on the loan being written; the number stays in its box.
void NewLoan::stageLine()
{
    if (m_ui->dur_id->text().isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์"));
        return;
    }
    m_app.handle([&] {
        m_query
            .set(QStringLiteral("select * from durable2 where durid = ?"), {m_ui->dur_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบครุภัณฑ์ จากหมายเลขที่ระบุ"));
            return;
        }
        const QString durid = m_query.field(QStringLiteral("durid"));
        if (m_query.field(QStringLiteral("status_id")) != QString::number(Free)) {
            m_app.msg().info(QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ"));
            return;
        }
        // The line and the item's move stand or fall together: on a server another program
        // may have lent the item since it was read, and the move then finds it not free.
        bool moved = false;
        {
            data::Transaction t(m_app.db());
            m_query
                .set(QStringLiteral("insert into durableborrow2(durbowid,durid,bor_status_id) "
                                    "values('tmp',?,1)"),
                     {durid})
                .exec();
            moved = moveItemStatus(m_query, durid, Free, Lent);
            if (moved)
                t.commit();
        }
        if (!moved)
            m_app.msg().info(QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ"));
        showStaged();
    });
}

// Removes the chosen line while it is still staged, and frees its item.
void NewLoan::removeLine()
{
    if (m_lines.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบ รายการครุภัณฑ์นี้ ออกจากใบรายการ")))
        return;
    const qint64 rowid = m_lines.value(QStringLiteral("rowid")).toLongLong();
    const QString durid = m_lines.field(QStringLiteral("durid"));
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        if (lines.removeLine(m_query, rowid, {{QStringLiteral("durid"), durid}}))
            setItemStatus(m_query, durid, Free);
        t.commit();
        showStaged();
    });
}

void NewLoan::save()
{
    if (m_ui->bor_id->text().isEmpty() || m_ui->dept_id->text().isEmpty() ||
        m_ui->emp_id->text().isEmpty() || m_ui->semp_id->text().isEmpty() ||
        !m_ui->bor_date->date().isValid()) {
        m_app.msg().info(fillAll);
        return;
    }
    const QString id = m_ui->bor_id->text();
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from durableborrow where durbowid = ?"), {id}).open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบยืมครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        m_query
            .set(QStringLiteral("select * from department where deptid = ?"),
                 {m_ui->dept_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อหน่วยงานจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        const QString deptid = m_query.field(QStringLiteral("deptid"));
        m_query
            .set(QStringLiteral("select * from employee where empid = ?"), {m_ui->emp_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อเข้าหน้าที่่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        const QString borrower = m_query.field(QStringLiteral("empid"));
        m_query
            .set(QStringLiteral("select * from employee where empid = ? and u_type_id <> 0"),
                 {m_ui->semp_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่รายชื่อเจ้าหน้าที่พัสดุจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        const QString approver = m_query.field(QStringLiteral("empid"));

        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("durableborrow"),
                                          QStringLiteral("durbowid"), id);
            if (!taken) {
                m_query
                    .set(QStringLiteral("insert into durableborrow(durbowid,durbowdate,departid,"
                                        "empborrowid,emppermitid) values(?,?,?,?,?)"),
                         {id, data::isoDate(m_ui->bor_date->date()), deptid, borrower, approver})
                    .exec();
                lines.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบยืมครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }

        m_app.get<LoanList>().reload();
        showStaged();
        closeWindow();
    });
}

// Frees every item staged in the table, not only those listed, deletes the staged lines
// and closes; nothing is asked.
void NewLoan::cancel()
{
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        setStagedItemsStatus(m_query, lines, Free);
        m_query.set(QStringLiteral("delete from durableborrow2 where durbowid = 'tmp'")).exec();
        t.commit();
        showStaged();
        closeWindow();
    });
}

} // namespace durables
