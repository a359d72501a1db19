#include "durables/durableregister.h"

#include "data/sortkey.h"
#include "data/values.h"
#include "durables/durablegrouppanel.h"
#include "durables/editdurable.h"
#include "durables/newdurable.h"
#include "durables/newdurableitem.h"
#include "reports/durablecard.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"

#include "ui_durableregister.h"

namespace durables {

namespace {
const QString modelsOfGroup =
    QStringLiteral("select * from durable where durgroupid = ?\norder by durname_key");
const QString modelsOfType = QStringLiteral("select * from durable where durtypeid = ? and "
                                            "durgroupid = ?\norder by durname_key");
const QString allModels = QStringLiteral("select * from durable order by durname_key");
// What the window says of a model, or an item, another program deleted since the list
// showed it.
const QString modelNotFound = QStringLiteral("ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ");
const QString itemNotFound = QStringLiteral("ไม่พบครุภัณฑ์ จากหมายเลขที่ระบุ");
} // namespace

DurableRegister::DurableRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::dur_info_frm>()),
      m_query(app.db()), m_models(app.db(), QStringLiteral("dur1_query"), this),
      m_items(app.db(), QStringLiteral("dur2_query"), this)
{
    m_ui->setupUi(this);
    m_ui->group_panel->attach(app, [this] { return m_pane->write(); });

    m_ui->dur1_list->setList(&m_models,
                             {{QStringLiteral("SerialNo"), 20, QStringLiteral("Serial Number")},
                              {QStringLiteral("DurName"), 30, QStringLiteral("ครุภัณฑ์")}});
    m_ui->sn_num->bind(&m_models, QStringLiteral("SerialNo"));
    m_ui->dur_name->bind(&m_models, QStringLiteral("DurName"));
    m_ui->price->bind(&m_models, QStringLiteral("UnitPrice"));
    m_ui->u_name->bind(&m_models, QStringLiteral("UnitName"));
    m_ui->dur_navi->setList(&m_models, app);

    // The items of the current model, with the names of their statuses.
    m_items.add(QStringLiteral("select durable2.durid,dur_status.status_name from "
                               "durable2,dur_status\nwhere serialno = ? and "
                               "durable2.status_id=dur_status.status_id"));
    m_items.setMaster(&m_models, {QStringLiteral("serialno")});
    m_ui->dur2_list->setList(&m_items,
                             {{QStringLiteral("durid"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                              {QStringLiteral("status_name"), 30, QStringLiteral("สถานะ")}});
    m_ui->dur_id->bind(&m_items, QStringLiteral("durid"));
    m_ui->st_name->bind(&m_items, QStringLiteral("status_name"));

    // The name, price and unit of the pane edit the current model in place.
    m_pane = new ui::InPlacePane(
        app, m_models, QStringLiteral("serialno"), paneBoxes(),
        [this](bool* wrote) { return postPane(wrote); }, this);

    connect(m_ui->group_panel, &DurableGroupPanel::groupChanged, this,
            &DurableRegister::groupChanged);
    connect(m_ui->group_panel, &DurableGroupPanel::typeChanged, this,
            &DurableRegister::typeChanged);
    connect(m_ui->group_panel, &DurableGroupPanel::groupDeleted, this,
            &DurableRegister::groupDeleted);
    connect(m_ui->group_panel, &DurableGroupPanel::typeDeleted, this,
            &DurableRegister::typeDeleted);
    connect(m_ui->dur_find, &QPushButton::clicked, this, &DurableRegister::search);
    connect(m_ui->add_dur, &QPushButton::clicked, this, &DurableRegister::addModel);
    connect(m_ui->edit_dur, &QPushButton::clicked, this, &DurableRegister::editModel);
    connect(m_ui->del_dur, &QPushButton::clicked, this, &DurableRegister::deleteModel);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &DurableRegister::addItem);
    connect(m_ui->Button1, &QPushButton::clicked, this, &DurableRegister::renumberItem);
    connect(m_ui->card_btn, &QPushButton::clicked, this, &DurableRegister::openItemCard);
    // del_btn has no action: the form shows it disabled.
}

DurableRegister::~DurableRegister() = default;

void DurableRegister::findDurable() { m_app.showModal(this); }

const QString& DurableRegister::currentGroupId() const { return m_ui->group_panel->groupId(); }

const QString& DurableRegister::currentTypeId() const { return m_ui->group_panel->typeId(); }

void DurableRegister::reloadModels() { m_models.open(); }

void DurableRegister::showModel(const QString& serialno)
{
    openModels(QStringLiteral("select * from durable where serialno = ?"), {serialno});
}

void DurableRegister::reloadItems() { m_items.reopen(); }

QList<ui::BoundEdit*> DurableRegister::paneBoxes() const
{
    return {m_ui->dur_name, m_ui->price, m_ui->u_name};
}

void DurableRegister::openModels(const QString& sql, const QVariantList& values)
{
    m_models.openWith(sql, values);
}

void DurableRegister::load()
{
    m_ui->group_panel->start();
    openModels(modelsOfType, {currentTypeId(), currentGroupId()});
}

void DurableRegister::groupChanged()
{
    // Every model of the group, whatever its type.
    m_app.handle([&] { openModels(modelsOfGroup, {currentGroupId()}); });
}

void DurableRegister::typeChanged()
{
    m_app.handle([&] { openModels(modelsOfType, {currentTypeId(), currentGroupId()}); });
}

void DurableRegister::groupDeleted()
{
    m_app.handle([&] { openModels(allModels); });
}

void DurableRegister::typeDeleted()
{
    m_app.handle([&] { openModels(modelsOfGroup, {currentGroupId()}); });
}

void DurableRegister::search()
{
    if (!m_pane->write())
        return;
    // An empty keyword finds every model; the group and type stay as they are.
    m_app.handle([&] {
        openModels(QStringLiteral("select * from durable where durname LIKE ? ESCAPE '\\'\n"
                                  "order by durname_key"),
                   {data::likeContaining(m_ui->find_key->text())});
    });
}

void DurableRegister::addModel()
{
    if (!m_pane->write())
        return;
    m_app.showModal<NewDurable>();
}

void DurableRegister::editModel()
{
    if (!m_pane->write())
        return;
    m_app.get<EditDurable>()
        .edit(m_models.field(QStringLiteral("serialno")));
}

void DurableRegister::deleteModel()
{
    const bool any = m_models.currentRow() >= 0;
    const QString serialno = m_models.field(QStringLiteral("serialno"));
    if (!m_app.msg().confirm(ui::deleteQuestion(m_models.field(QStringLiteral("durname")))))
        return;
    if (!any)
        return;        // an empty list: nothing to delete
    m_pane->discard(); // the model goes, and what was typed about it with it
    m_app.handle([&] {
        // The model goes with every item of it, whatever its status.
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("durable"), QStringLiteral("serialno"), serialno,
                    modelNotFound);
        m_query.set(QStringLiteral("delete from durable2 where serialno = ?"), {serialno}).exec();
        m_query.set(QStringLiteral("delete from durable where serialno = ?"), {serialno}).exec();
        t.commit();
        m_models.open();
    });
}

void DurableRegister::addItem()
{
    if (!m_pane->write())
        return;
    m_app.get<NewDurableItem>()
        .addFor(m_models.field(QStringLiteral("serialno")));
}

void DurableRegister::openItemCard()
{
    if (m_items.currentRow() < 0) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกครุภัณฑ์ที่ต้องการ"));
        return;
    }
    m_app.get<reports::DurableCard>()
        .showFor(m_items.field(QStringLiteral("durid")));
}

void DurableRegister::renumberItem()
{
    if (m_items.currentRow() < 0)
        return; // no item to give another number
    const QString old = m_items.field(QStringLiteral("durid"));
    const QString number =
        m_app.msg()
            .input(QStringLiteral("แก้ไขเลขที่ครุภัณฑ์"), QStringLiteral("เลขที่ครุภัณฑ์"), old)
            .trimmed();
    if (number.isEmpty() || number == old)
        return; // Cancel, an empty answer or the same number: nothing to change
    m_app.handle([&] {
        // Another item's number is refused; this item's own, in other letters, is not.
        m_query
            .set(QStringLiteral("select * from durable2 where durid = ? and durid <> ?"),
                 {number, old})
            .open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("พบครุภัณฑ์เลขที่ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        // The item and every receipt, loan and repair line that names it take the new
        // number together.
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("durable2"), QStringLiteral("durid"), old,
                    itemNotFound);
        for (const char* table : {"durable2", "durablereceive2", "durableborrow2",
                                  "durableinformrepair2", "durablerepair2", "durablerepair3"}) {
            m_query
                .set(QStringLiteral("update %1 set durid = ? where durid = ?")
                         .arg(QLatin1String(table)),
                     {number, old})
                .exec();
        }
        t.commit();
        m_items.reopen();
    });
}

bool DurableRegister::postPane(bool* wrote)
{
    *wrote = false;
    if (m_models.currentRow() < 0)
        return true;
    QList<ui::BoundEdit*> changed;
    for (ui::BoundEdit* box : paneBoxes()) {
        if (box->edited())
            changed << box;
    }
    if (changed.isEmpty())
        return true;

    m_app.handle([&] {
        QStringList sets;
        QVariantList values;
        for (ui::BoundEdit* box : changed) {
            const QString text = box->text().trimmed();
            QVariant value = text;
            if (box == m_ui->price) {
                value = data::amountOrZero(text); // an empty price is 0.00
            } else if (text.isEmpty()) {
                m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
                return;
            }
            if (box == m_ui->dur_name) { // a new name takes its place in the Thai order
                sets << QStringLiteral("durname_key = ?");
                values << data::thaiSortKey(text);
            }
            sets << box->field().toLower() + QStringLiteral(" = ?");
            values << value;
        }
        const QString serialno = m_models.field(QStringLiteral("serialno"));
        values << serialno;
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("durable"), QStringLiteral("serialno"), serialno,
                    modelNotFound);
        m_query
            .set(QStringLiteral("update durable set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral("\nwhere serialno = ?"),
                 values)
            .exec();
        t.commit();
        *wrote = true;
    });
    return *wrote;
}

void DurableRegister::done(int result)
{
    if (isVisible() && !m_pane->write())
        return;
    Window::done(result);
}

} // namespace durables
