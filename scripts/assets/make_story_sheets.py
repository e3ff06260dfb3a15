"""Turns assets/sheets/story/ into the to-do, day, decor, storyline and chat sheets, the dialogs, and their texts."""

from sheet_csv import compact_json, element_list, id_list, parse_unit, run, write_json, write_sheet
from story_rules import DIALOG_EMOTIONS, GARDEN, Rehearsal
from story_script import Script, Speech
from story_tasks import REACTIONS, read_estate

HEROINE = "Maya"
ANSWER_COLORS = ("46A63F", "3B8FE3", "F5822A")
THOUGHT_SECONDS = 2.5


def write_tasks(out, estate, texts):
    rows = []
    for task in estate.tasks.values():
        star = task.decors[0]
        texts[f"ToDoList/{star.id}"] = task.title
        # The game pays each reward entry once, whatever its count.
        rewards = [f"{unit} {level}" for unit, level, count in map(parse_unit, task.rewards) for _ in range(count)]
        rows.append([
            task.id,
            "LevelUp" if task.level else "Items",
            task.level or element_list(task.needs),
            task.difficulty,
            star.id,
            id_list(decor.id for decor in task.decors),
            id_list([star.id, *star.related] if star.looks or star.chosen_in_story else []),
            {"Visibilities": []},
            "No" if task.day else "Yes",
            id_list(task.blockers or ["0"]),
            element_list(rewards),
            task.xp,
        ])
    write_sheet(out, "ToDoList", [
        "ID", "Task Type", "Task Data", "Difficulty", "Localization Key", "Decor ID (Availability)",
        "Decor ID (Variation)", "Decors Visibility", "Not belong Day", "Blocker ID", "Reward Elements", "Reward Xp",
    ], rows)


def write_days(out, estate):
    def reward(source):
        return {"Crystals": str(source.get("crystals", 0)), "Coins": str(source.get("coins", 0)),
                "RewardData": element_list(source.get("units", []))}

    write_sheet(out, "DayProgress", ["Day", "Duration", "Day end Rewards", "Half progress Rewards"],
                [[day.number, len(day.tasks), reward(day.reward), reward(day.halfway)] for day in estate.days])


def write_decors(out, estate, texts):
    rows = []
    for decor in estate.decors.values():
        reactions = [{"CharactersName": estate.cast[who].member, "DecorInteractionAnimation": REACTIONS.index(how)}
                     for who, how in decor.reactions.items()]
        suggestions = []
        for number, (name, remark) in enumerate(decor.looks, start=1):
            key = f"{decor.id}_{number}"
            texts[f"Decors/{key}_Name"] = name
            texts[f"Decors/{key}_Text"] = remark
            suggestions.append({"Variation": number, "NameKey": f"{key}_Name", "TextKey": f"{key}_Text"})
        # Looks chosen in the story are offered by its popup, not as the task places the decor, which keeps its
        # ruined look until then: the story speaks of it as it was.
        has_variation = decor.looks and not decor.chosen_in_story
        placed_as = "Default" if decor.chosen_in_story else "First"
        rows.append([
            decor.id, decor.zone, id_list(decor.related), decor.type, "Yes" if has_variation else "No", placed_as,
            {"DecorCharactersData": reactions},
            {"CharacterName": estate.cast[decor.adviser].member if decor.looks else 0, "Data": suggestions},
        ])
    write_sheet(out, "MetaSceneDecor", [
        "ID", "Zone Name", "Related Decor IDs", "Type", "Has Variation", "OnActive Variation", "Characters Data",
        "Suggestions Data",
    ], rows)


class StoryWriter:
    """Writes what the script holds, and gives every shown text a key on the way."""

    def __init__(self, script, texts):
        self.script = script
        self.cast = script.cast
        self.texts = texts

    def write(self, out):
        script = self.script
        write_sheet(out, "Storyline", ["ID", "Trigger Type", "Trigger Id", "Conditions Expression", "Actions Data"],
                    [[block.id, "TaskComplete", block.task, "None", self._actions(block)]
                     for block in script.blocks.values()])
        write_sheet(out, "Chat", ["Id", "Blocks Data"], [[chat.id, self._chat(chat)] for chat in script.chats.values()])
        for kind, shelf in (("Standard", script.dialogs), ("Animated", script.calls), ("Balloon", {})):
            write_json(out, f"settings/{kind}DialogDataContainer",
                       {"_dialogItemsData": [self._dialog(kind, dialog) for dialog in shelf.values()]})

    def _key(self, family, key, text):
        self.texts[f"{family}/{key}"] = text
        return key

    def _actions(self, block):
        actions = []
        for number, step in enumerate(block.steps, start=1):
            kind, data = self._action(step.verb, step.args, f"Block{block.id}_{number}")
            actions.append({"type": kind, "data": data if isinstance(data, str) else compact_json(data)})
        return {"dataArray": actions}

    def _action(self, verb, args, key):
        member = self.cast[args["who"]].member if "who" in args else None
        match verb:
            case "chat":
                return "Chat", {"id": args["name"]}
            case "scene":
                return "CustomAnimation", args["name"]
            case "popup":
                return "Popup", {"popupName": args["name"]}
            case "notes":
                return "Popup", {"popupName": "DesignerNotePopup", "iteration": int(args["ticks"])}
            case "choose":
                return "Popup", {"popupName": "DecorVariationSelectionPopup", "decorId": args["decor"]}
            case "dialog" | "call":
                return "Dialog", {"dialogType": "Standard" if verb == "dialog" else "Animated", "dialogId": args["name"]}
            case "go" if args["where"] == GARDEN:
                return "SceneChange", {"gameLocation": 1, "zoneName": "Garden1"}
            case "go":
                return "SceneChange", {"gameLocation": 2, "zoneName": args["where"]}
            case "photo":
                return "TakePhoto", {"focusingDecorId": args["decor"]}
            case "show" | "hide":
                return "CharacterVisibility", {
                    "name": member, "isActive": verb == "show", "pointId": args.get("point", ""), "delay": 0,
                    "hasFocus": verb == "show", "direction": args.get("facing", "left").capitalize()}
            case "walk":
                return "Movement", self._walk(member, args, key)
            case "play":
                return "CharacterAnimation", {
                    "name": member, "animation": args["clip"], "loop": False, "ignoreDuration": False}
            case "wait":
                return "SimpleCommand", {"type": "Delay", "data": args["seconds"]}
            case "lead":
                return "SimpleCommand", {"type": "MainCharacter", "data": member}
            case "remove":
                hidden = {"Visibilities": [{"Ids": [args["decor"]], "IsVisible": False}]}
                return "SimpleCommand", {"type": "DecorsVisibility", "data": compact_json(hidden)}
            case "diary":
                return "DayEnd", self._diary(self.script.diaries[args["day"]])
        raise AssertionError(verb)

    def _walk(self, member, args, key):
        thoughts = [{"localizationKey": self._key("Thoughts", f"{key}_{number}", text), "startDelay": 0.3,
                     "duration": THOUGHT_SECONDS} for number, text in enumerate(args["thoughts"], start=1)]
        # The story goes on as soon as the walker arrives, so they set off only once the last thought is up.
        delay = max(0, len(thoughts) - 0.5) * THOUGHT_SECONDS
        walks = [{"characterName": self.cast[walker["who"]].member, "startPointId": walker["start"] or "",
                  "endPointId": walker["point"], "standingDirection": walker["facing"].capitalize(),
                  "waitingDelay": delay} for walker in (args, *args["others"])]
        return {"charactersMovementData": walks, "primaryCharacter": member, "thoughtsData": thoughts}

    def _diary(self, diary):
        writings = [{"TextKeys": [self._key("Diary", f"Day{diary.id}_{writing}_{page}", text)
                                  for page, text in enumerate(pages, start=1)]}
                    for writing, pages in enumerate(diary.writings, start=1)]
        thoughts = [{"Name": self.cast[line.who].member, "Emotion": line.emotion,
                     "TextKey": self._key("Diary", f"Day{diary.id}_Thought{number}", line.text)}
                    for number, line in enumerate(diary.thoughts, start=1)]
        return {"Id": diary.id, "DiaryServerData": {"DiaryTexts": writings, "Thoughts": thoughts}}

    def _chat(self, chat):
        sides = _sides(chat)
        blocks = []
        emoji = ""

        def add(kind, data, appear, who=None):
            blocks.append({
                "Side": sides.get(who, "Left"), "AppearType": appear,
                "CharacterName": self.cast[who].member if who else "None", "BlockType": kind,
                "PreviousCharacterEmojiType": emoji or "None", "BlockData": compact_json(data)})

        for number, line in enumerate(chat.lines, start=1):
            if isinstance(line, Speech):
                add("Text", {"TextBlockType": "Think" if line.thinks else "Speak",
                             "LocalizationKey": self._key("Chat", f"{chat.id}_{number}", line.text),
                             "EmotionKey": line.emotion, "SkinKey": ""}, "Alpha" if line.thinks else "Move", line.who)
            elif line.kind == "picture":
                add("Image", {"ImageName": line.name}, "Scale")
            else:
                add("AddTask", {"TaskId": line.name}, "Scale")
            emoji = line.emoji if isinstance(line, Speech) else ""
        if chat.answers:
            add("Button", {"ButtonsData": [self._chat_answer(chat, n) for n in range(len(chat.answers))]}, "Scale")
        return {"ChatBlocksData": blocks,
                "AnimatedUnitsData": [self._caller(who, sides[who], False) for who in chat.callers]} | (
                    {"Subject": chat.subject} if chat.subject else {})

    def _chat_answer(self, chat, index):
        answer = chat.answers[index]
        command = {"CommandType": "StartNewBlock" if answer.starts_afresh else "AddBlock", "Id": answer.target}
        return {"LocalizationKey": self._key("Chat", f"{chat.id}_Answer{index + 1}", answer.text),
                "Color": _answer_color(index),
                "RemoteCommandData": compact_json({"CommandType": "ChatBlock", "CommandData": compact_json(command)})}

    def _caller(self, who, side, speaking):
        return {"DialogUnitItemSide": side, "CharactersName": self.cast[who].member,
                "BackgroundType": self.cast[who].backdrop, "AnimationType": "PhoneSpeak" if speaking else "PhoneIdle"}

    def _dialog(self, kind, dialog):
        sides = _sides(dialog)
        standing = {}  # side: the last line spoken there, whose speaker stays, listening
        pages = []
        for number, line in enumerate(dialog.lines, start=1):
            standing[sides[line.who]] = line
            if dialog.callers:
                units = [self._caller(who, sides[who], who == line.who) for who in dialog.callers]
            else:
                units = [{"DialogUnitItemSide": side, "CharactersName": self.cast[last.who].member,
                          "DialogWorldAnimationType": "Talking" if last is line else "Idle",
                          "DialogEmotionType": DIALOG_EMOTIONS.index(last.emotion)}
                         for side, last in sorted(standing.items())]
            pages.append({"TextLocalizationKey": self._key("Dialog", f"{dialog.id}_{number}", line.text),
                          "PrimaryUnitSide": sides[line.who], "DialogUnitsData": units})
        buttons = [{"LocalizationKey": self._key("Dialog", f"{dialog.id}_Answer{index + 1}", answer.text),
                    "ButtonColor": _answer_color(index),
                    "ChoseDialogData": {"DialogType": kind if answer.target else "None", "DialogId": answer.target}}
                   for index, answer in enumerate(dialog.answers)]
        record = {"Id": dialog.id, "CompletedTaskId": "", "DialogPagesData": pages, "ChooseButtonsData": buttons,
                  "NextDialogData": {"DialogType": "None", "DialogId": ""}, "HasOneDayLater": dialog.one_day_later}
        return record | ({"DecorId": dialog.decor} if dialog.decor else {})


def _answer_color(index):
    return {"Color": ANSWER_COLORS[index % len(ANSWER_COLORS)]}


def _sides(talk):
    """The heroine stands on the left, or else whoever speaks first; everyone else on the right."""
    speakers = talk.callers or [line.who for line in talk.lines if isinstance(line, Speech)]
    left = HEROINE if HEROINE in speakers and not talk.callers else next(iter(speakers), None)
    return {who: "Left" if who == left else "Right" for who in speakers}


def make(out):
    estate = read_estate()
    script = Script(estate.cast)
    Rehearsal(estate, script).run()

    texts = {f"Characters/Name_{person.member}": person.name for person in estate.cast.values()} | script.texts
    write_tasks(out, estate, texts)
    write_days(out, estate)
    write_decors(out, estate, texts)
    StoryWriter(script, texts).write(out)
    write_json(out, "texts/en/story", texts)


if __name__ == "__main__":
    run(make)
