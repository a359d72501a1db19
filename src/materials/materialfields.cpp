#include "materials/materialfields.h"

#include "data/query.h"
#include "ui/namecombo.h"

#include "ui_materialfields.h"

namespace materials {

namespace {
const QString typesOfGroup = QStringLiteral("select * from invtype where invgroupid = ?\n"
                                            "order by invtypename_key");
} // namespace

MaterialFields::MaterialFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MaterialFields>())
{
    m_ui->setupUi(this);
    connect(m_ui->gr_cbx, &ui::NameCombo::changed, this, &MaterialFields::groupChanged);
    connect(m_ui->type_cbx, &ui::NameCombo::changed, this, &MaterialFields::typeChanged);
}

MaterialFields::~MaterialFields() = default;

void MaterialFields::setExistingItem(bool existing)
{
    m_existingItem = existing;
    m_ui->net_val->setReadOnly(existing);
    m_ui->gr_cbx->setEnabled(!existing);
    m_ui->type_cbx->setEnabled(!existing);
}

MaterialEntry MaterialFields::entry() const
{
    return {m_ui->inv_name->text(), m_ui->max_val->text(), m_ui->min_val->text(),
            m_ui->net_val->text(),  m_ui->u_name->text(),  m_ui->u_price->text()};
}

void MaterialFields::setEntry(const MaterialEntry& e)
{
    const std::pair<QLineEdit*, QString> boxes[] = {
        {m_ui->inv_name, e.name},  {m_ui->max_val, e.high}, {m_ui->min_val, e.low},
        {m_ui->net_val, e.onHand}, {m_ui->u_name, e.unit},  {m_ui->u_price, e.price},
    };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

void MaterialFields::clear()
{
    for (QLineEdit* box :
         {m_ui->u_price, m_ui->u_name, m_ui->min_val, m_ui->max_val, m_ui->inv_name, m_ui->net_val})
        box->clear();
}

bool MaterialFields::anyBlank() const
{
    for (const QLineEdit* box : {m_ui->inv_name, m_ui->max_val, m_ui->min_val, m_ui->net_val,
                                 m_ui->u_name, m_ui->u_price}) {
        if (box->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

QString MaterialFields::groupName() const { return m_ui->gr_cbx->text(); }

QString MaterialFields::typeName() const { return m_ui->type_cbx->text(); }

void MaterialFields::showGroupAndType(data::Query& query, QString& groupId, QString& typeId)
{
    query.set(QStringLiteral("select * from invgroup order by invgroupname_key")).open();
    m_ui->gr_cbx->setNames(ui::columnOf(query, QStringLiteral("invgroupname")));
    query.set(QStringLiteral("select * from invgroup where invgroupid = ?"), {groupId}).open();
    groupId = query.field(QStringLiteral("invgroupid"));
    m_ui->gr_cbx->setText(query.field(QStringLiteral("invgroupname")));

    query.set(typesOfGroup, {groupId}).open();
    m_ui->type_cbx->setNames(ui::columnOf(query, QStringLiteral("invtypename")));
    query
        .set(QStringLiteral("select * from invtype where invtypeid = ? and invgroupid = ?"),
             {typeId, groupId})
        .open();
    typeId = query.field(QStringLiteral("invtypeid"));
    m_ui->type_cbx->setText(query.field(QStringLiteral("invtypename")));
}

void MaterialFields::listTypesOf(data::Query& query, const QString& groupId)
{
    m_ui->type_cbx->clearAll();
    query.set(typesOfGroup, {groupId}).open();
    m_ui->type_cbx->setNames(ui::columnOf(query, QStringLiteral("invtypename")));
}

} // namespace materials
