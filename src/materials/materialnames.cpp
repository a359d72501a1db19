/*
 * Builds the NamePanel setup for material groups (the upper list) and their types (the lower
 * list). It sets each list's dialog titles, prompts and refusal texts, and the flags that decide
 * when the panel asks the caller before a change and what is chosen after an add. The catalogue
 * passes a mayChange that writes its pane and uses the returned setup for its group and type
 * boxes.
 */
#include "materials/materialnames.h"

namespace materials {

ui::NamePanel::Setup materialPanelSetup(std::function<bool()> mayChange)
{
    using Panel = ui::NamePanel;
    Panel::Setup s;
    // The added and renamed lists each hold three refusal texts.
    s.upper = {
        .addTitle = QStringLiteral("เพิ่มรายชื่อกลุ่มวัสดุ"),
        .addPrompt = QStringLiteral("กลุ่มวัสดุ"),
        .added = {QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"),
                  QStringLiteral("ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อกลุ่มวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายชื่อกลุ่มวัสดุ"),
        .renamePrompt = QStringLiteral("กลุ่มวัสดุ"),
        .renamed = {QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"),
                    QStringLiteral("ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร"),
                    QStringLiteral("พบรายชื่อกลุ่มวัสดุนี่อยู่ในฐานขอ้มูล ไม่สามารถทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"),
        .unchosen = QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"),
    };
    // Here unchosen repeats the text of renameUnchosen, unlike the group setup.
    s.lower = {
        .addTitle = QStringLiteral("เพิ่มรายชื่อประเภทวัสดุ"),
        .addPrompt = QStringLiteral("ประเภทวัสดุ"),
        .added = {QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
                  QStringLiteral("ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายชื่อประเภทวัสดุ"),
        .renamePrompt = QStringLiteral("ประเภทวัสดุ"),
        .renamed = {QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
                    QStringLiteral("ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร"),
                    QStringLiteral("พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
        .unchosen = QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
    };
    // When the user chooses, adds or deletes a name, the panel calls mayChange first. In the
    // catalogue this writes the detail pane before the list changes.
    s.asks = Panel::AskOnChoose | Panel::AskOnAdd | Panel::AskOnDelete;
    s.mayChange = std::move(mayChange);
    s.chosenNeedsName = true;
    s.startWithFirst = true;
    // A new group is not chosen: the catalogue then lists every item.
    s.addedUpperEmpties = true;
    // A new type likewise leaves the type box empty; the catalogue's listAddedType then lists that
    // type's items by the id it receives.
    s.addedLowerEmpties = true;
    // A type name is unique over all groups.
    s.upperUnchosen = Panel::Unchosen::Tell;
    s.lowerUnchosen = Panel::Unchosen::Ignore;
    return s;
}

} // namespace materials
