#include "materials/newissue.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/staging.h"
#include "data/values.h"
#include "materials/issuelist.h"
#include "materials/materialcatalogue.h"
#include "materials/stagedlines.h"
#include "org/departmentfinder.h"
#include "org/staffregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newissue.h"

#include <QDateTime>

namespace materials {

namespace {
const data::Staging& lines = data::staged::invpayment2;

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString tooFew = QStringLiteral("ไม่สามารถทำรายการเบิกได้ จำนวนวัสดุมีน้อยเกินไป");
const QString noStaff = QStringLiteral("ไม่พบเจ้าหน้าที่จากเลขที่ที่ระบุ กรุณาตรวจสอบ");
} // namespace

NewIssue::NewIssue(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::new_pay_frm>()),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->tem_list->setList(&m_lines, {{QStringLiteral("InvID"), 21, QStringLiteral("เลขที่วัสดุ")},
                                       {QStringLiteral("InvName"), 30, QStringLiteral("วัสดุ")},
                                       {QStringLiteral("PayQty"), 10, QStringLiteral("จำนวน")}});
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });

    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewIssue::findDepartment);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &NewIssue::findStaff);
    connect(m_ui->find_semp, &QPushButton::clicked, this, &NewIssue::findStaff);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewIssue::findMaterial);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewIssue::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewIssue::removeLine);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewIssue::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewIssue::cancel);
}

NewIssue::~NewIssue() = default;

// The boxes are emptied and the date set once, at start: later openings show them as they
// were left, after a save the saved issue's. The lines still staged are listed at every
// opening, also those left by an earlier opening that was never saved.
void NewIssue::load()
{
    if (!m_prepared) {
        for (QLineEdit* e :
             {m_ui->pay_id, m_ui->dept_id, m_ui->emp_id, m_ui->semp_id, m_ui->inv_id, m_ui->val})
            e->clear();
        m_ui->pay_date->setDateTime(QDateTime::currentDateTime());
        m_prepared = true;
    }
    showStaged();
}

void NewIssue::showStaged() { m_lines.openWith(lines.listSql(m_app.db())); }

void NewIssue::findDepartment()
{
    m_app.get<org::DepartmentFinder>().findDepartment();
}

void NewIssue::findStaff()
{
    m_app.get<org::StaffRegister>().findStaff();
}

void NewIssue::findMaterial()
{
    m_app.get<MaterialCatalogue>().findMaterial();
}

void NewIssue::stageLine()
{
    const QString typedQty = m_ui->val->text();
    if (m_ui->inv_id->text().isEmpty() || typedQty.isEmpty()) {
        m_app.msg().info(fillAll);
        return;
    }
    m_app.handle([&] {
        // The item's row is read and written in one transaction and, on a server, stays
        // locked from the read to the end: two programs issuing the last units of an item
        // take turns, and the second reads what the first left.
        QString refusal;
        {
            data::Transaction t(m_app.db());
            m_query
                .set(QStringLiteral("select * from inv where invid = ?") +
                         data::Dialect::of(m_app.db()).lockRows(),
                     {m_ui->inv_id->text()})
                .open();
            if (m_query.isEmpty()) {
                refusal = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");
            } else {
                const QString invid = m_query.field(QStringLiteral("invid"));
                const QString invname = m_query.field(QStringLiteral("invname"));
                const qint64 lowLimit =
                    data::wholeNumber(m_query.field(QStringLiteral("lowpoint")));
                const qint64 onHand = data::wholeNumber(m_query.field(QStringLiteral("netqty")));
                const qint64 qty = data::wholeNumber(typedQty);
                // Stock below its low limit is not issued from, and an issue never takes
                // more than is on hand: the quantity on hand never goes below zero by an
                // issue.
                qint64 left = 0;
                if (onHand < lowLimit || qty > onHand) {
                    refusal = tooFew;
                } else {
                    if (__builtin_sub_overflow(onHand, qty, &left))
                        throw data::InvalidNumber{typedQty};
                    m_query
                        .set(QStringLiteral("update inv set netqty = ? where invid = ?"),
                             {left, invid})
                        .exec();
                    m_query
                        .set(QStringLiteral("insert into invpayment2(invpayid,invid,invname,"
                                            "payqty) values('tmp',?,?,?)"),
                             {invid, invname, qty})
                        .exec();
                    t.commit();
                }
            }
        } // what was not committed is rolled back here, before any box is shown
        if (!refusal.isEmpty()) {
            m_app.msg().info(refusal);
            return;
        }
        showStaged();
    });
}

void NewIssue::removeLine()
{
    m_app.handle([&] {
        if (removeCurrentLine(m_app, m_query, lines, m_lines, QStringLiteral("payqty"), +1))
            showStaged();
    });
}

void NewIssue::save()
{
    const QString id = m_ui->pay_id->text();
    const QString requester = m_ui->emp_id->text();
    const QString department = m_ui->dept_id->text();
    const QString officer = m_ui->semp_id->text();
    if (id.isEmpty() || requester.isEmpty() || department.isEmpty() || officer.isEmpty() ||
        !m_ui->pay_date->date().isValid()) {
        m_app.msg().info(fillAll);
        return;
    }
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from invpayment where invpayid = ?"), {id}).open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(QStringLiteral("พบเลขที่บเบิกวัสดุที่ระบุในฐานข้อมูลไม่สามารถทำรายการได้"));
            return;
        }
        m_query.set(QStringLiteral("select * from department where deptid = ?"), {department})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบหน่วยงานจากเลขที่ที่ระบุ กรุณาตรวจสอบ"));
            return;
        }
        const QString deptid = m_query.field(QStringLiteral("deptid"));
        m_query
            .set(QStringLiteral("select * from employee where empid = ? and u_type_id = 0"),
                 {requester})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(noStaff);
            return;
        }
        const QString emprecid = m_query.field(QStringLiteral("empid"));
        m_query
            .set(QStringLiteral("select * from employee where empid = ? "
                                "and (u_type_id = 1 or u_type_id = 2)"),
                 {officer})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(noStaff);
            return;
        }
        const QString emppayid = m_query.field(QStringLiteral("empid"));

        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("invpayment"),
                                          QStringLiteral("invpayid"), id);
            if (!taken) {
                m_query
                    .set(
                        QStringLiteral("insert into invpayment(invpayid,invpaydate,deptid,emppayid,"
                                       "emprecid) values(?,?,?,?,?)"),
                        {id, data::isoDate(m_ui->pay_date->date()), deptid, emppayid, emprecid})
                    .exec();
                lines.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(QStringLiteral("พบเลขที่บเบิกวัสดุที่ระบุในฐานข้อมูลไม่สามารถทำรายการได้"));
            return;
        }

        showStaged();
        m_app.get<IssueList>().reload();
        closeWindow();
    });
}

// Cancel asks nothing; it is refused while lines are staged.
void NewIssue::cancel()
{
    if (nothingStaged(m_app, m_query, lines))
        closeWindow();
}

} // namespace materials
