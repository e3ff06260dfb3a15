"""Rehearses the script against the tasks: who is on stage, where each block plays, and that all of it is reached."""

from story_script import EMOTIONS, Insert, Speech
from story_tasks import ROOMS, require

POINTS = ("1", "2", "3", "5", "6", "7", "8", "11", "12", "13", "14", "16", "17", "18", "19", "20", "21", "22", "23", "24",
          "25", "26", "27", "28", "29", "30")
POPUPS = ("CVPopup", "GameLoopPopup", "NotificationAllowPopup", "JobAnnouncementPopup", "ClothChoosePopup",
          "CompetitorPopup")
# What a chat may be about besides a decor: the fixed decor's picture and the pieces of the garden's or a room's scenery
# that stories speak of.
CHAT_SUBJECTS = ("Ladder", "WindowLight", "Carving")
CHAT_PICTURES = ("Postcard", "Squirrels", "Brothers", "Brochure", "Hoard", "LampAtSea", "LanternNight", "Dropped", "Sock",
                 "DugUp", "Licence", "Nap", "HalfShell", "Photo")
DIALOG_EMOTIONS = EMOTIONS[:5]
GARDEN = "garden"
CHECKLIST_NOTES = 5

# name: (where it plays, the chat it opens, who must be there, who is there afterwards, who is gone)
SCENES = {
    "ZezezArrival": (GARDEN, "", {"Grandpa"}, {"Zezez"}, set()),
    "GardenerArrival": (GARDEN, "BP_unlock", set(), set(), set()),
    "GuestArrival": (GARDEN, "35", set(), {"Robber"}, set()),
    "Coffee": (GARDEN, "39", set(), set(), set()),
    "JacquelineArrival": (GARDEN, "68", set(), set(), set()),
    "SheriffArrival": (GARDEN, "77", set(), set(), set()),
    "DogRunning": (GARDEN, "91", {"Zezez", "Dog"}, set(), set()),
    "DogBirthday": (GARDEN, "", set(), set(), set()),
    "JosephArrival": (GARDEN, "95", set(), {"Joseph", "Zezez", "Grandpa"}, {"Robber"}),
    "SteveInjure": (GARDEN, "98", {"Grandpa"}, set(), set()),
    "WeirdNoise": ("Room1", "14", set(), set(), set()),
    "ReceptionEnter": ("Reception", "", set(), set(), set()),
}
SCENE_THOUGHTS = [f"{name}{n}" for name in ("ZezezT_0", "WeirdNoise_", "ReceptionEnter_") for n in (1, 2, 3)]

# Day: (thoughts, writings) of the diary pages that have a scene of their own.
SCRIPTED_DIARIES = {"1": (5, 1), "6": (4, 1), "12": (3, 2)}

# Ashley's luggage, the notification request, the rating requests and the season pass wait for these blocks.
BLOCKS_NAMED_IN_CODE = ("0", "2", "5", "4", "10", "19", "36", "56", "69", "BpUnlock")
SEASONAL_CHAT_PREFIXES = ("BP_", "BP5_", "PE_")
GARDEN_VERBS = ("show", "hide", "walk", "play", "diary")


class Rehearsal:
    def __init__(self, estate, script):
        self.estate = estate
        self.script = script
        self.tasks = estate.tasks
        self.decors = estate.decors
        self.on_stage = {"Grandpa", "Vincent"}
        self.reached = set()

    def run(self):
        blocks = self.script.blocks
        for block_id in BLOCKS_NAMED_IN_CODE:
            require(block_id in blocks, "story", f"the game waits for a block {block_id}")
        for block in blocks.values():
            require(block.task == "0" or block.task in self.tasks, block.place, f"there is no task {block.task}")
        for task_id in ("0", *self.tasks):
            for block in blocks.values():
                if block.task == task_id:
                    self._play(block)
        for chat in self.script.chats.values():
            if chat.id.startswith(SEASONAL_CHAT_PREFIXES):
                self._chat(chat.id, chat.place, None)
        self._check_everything_is_reached()

    def _play(self, block):
        task = self.tasks.get(block.task)
        where = task.zone if task and task.zone in ROOMS else GARDEN
        # A block cut short by quitting is replayed in the garden, so it is surely indoors only once it says so.
        sure = starts_outside = where == GARDEN
        require(sum(step.verb == "go" for step in block.steps) <= 1, block.place, 'a block has one "go" at most')
        for step in block.steps:
            if step.verb == "go":
                target = step.args["where"]
                require(target in (GARDEN, *ROOMS), step.place, f"one can go to {(GARDEN, *ROOMS)}")
                require(GARDEN in (where, target) or where == target, step.place, "no way leads from room to room")
                where, sure = target, True
                continue
            needed = self._location_of(step)
            require(not needed or (sure and where == needed), step.place, f'this needs a "> go {needed}" before it')
            # The figure is looked up when the block starts, before any change of place.
            require(starts_outside or step.verb != "play", step.place, 'a room task\'s block cannot "play" a clip')
            require(not task or task.day or step.verb in ("chat", "show"), step.place,
                    "a side task's block can only chat, and show who speaks")
            self._step(step, block, task)

    def _location_of(self, step):
        if step.verb == "scene":
            require(step.args["name"] in SCENES, step.place, f"there is no scene {step.args['name']}")
            return SCENES[step.args["name"]][0]
        if "decor" in step.args:
            require(step.args["decor"] in self.decors, step.place, f"there is no decor {step.args['decor']}")
        if step.verb in ("photo", "choose"):
            zone = self.decors[step.args["decor"]].zone
            return zone if zone in ROOMS else GARDEN
        if step.verb == "popup" and step.args["name"] in ("CVPopup", "ClothChoosePopup"):
            return "Reception"
        return GARDEN if step.verb in GARDEN_VERBS else ""

    def _step(self, step, block, task):
        args, place = step.args, step.place
        for key in ("start", "point"):
            require(args.get(key) in (None, *POINTS), place, f"the garden's points are {POINTS}")
        for walker in args.get("others", []):
            require(walker["start"] in (None, *POINTS) and walker["point"] in POINTS, place,
                    f"the garden's points are {POINTS}")
            other = self.estate.cast[walker["who"]]
            require(other.walks and other.member in self.on_stage, place, f"{walker['who']} must be shown first")
        if "who" in args:
            person = self.estate.cast[args["who"]]
            require(person.walks, place, f"{args['who']} has no figure in the garden")
            require(step.verb == "show" or person.member in self.on_stage, place, f"{args['who']} must be shown first")
        match step.verb:
            case "show":
                self.on_stage.add(person.member)
            case "hide":
                self.on_stage.remove(person.member)
            case "scene":
                self._scene(step, block)
            case "chat":
                self._chat(args["name"], place, task.id if task else "0")
            case "dialog":
                self._dialog("dialog", self.script.dialogs, args["name"], place)
            case "call":
                self._dialog("call", self.script.calls, args["name"], place)
            case "popup":
                require(args["name"] in POPUPS, place, f"a popup is one of {POPUPS}")
            case "notes":
                require(int(args["ticks"]) <= CHECKLIST_NOTES, place, f"the checklist has {CHECKLIST_NOTES} notes")
            case "choose":
                require(self.decors[args["decor"]].chosen_in_story, place, 'the decor needs "chosen_in_story"')
                self.reached.add(("choice", args["decor"]))
            case "diary":
                ends_day = task and self.estate.days[task.day - 1].tasks[-1] is task and str(task.day) == args["day"]
                require(ends_day and step is block.steps[-1], place, "a diary ends the block of its day's last task")
                self._diary(args["day"], place)

    def _scene(self, step, block):
        name = step.args["name"]
        _, chat, present, arriving, leaving = SCENES[name]
        require(present <= self.on_stage, step.place, f"{sorted(present - self.on_stage)} must be shown first")
        if name == "GardenerArrival":
            # The season's own story starts from inside the scene.
            require(block.id == "BpUnlock" and step is block.steps[-1], step.place, "this scene ends block BpUnlock")
        self.on_stage = (self.on_stage | arriving) - leaving
        self.reached.add(("scene", name))
        if chat:
            self._chat(chat, step.place, block.task)

    def _chat(self, chat_id, asked_at, task_id):
        require(chat_id in self.script.chats, asked_at, f'there is no chat "{chat_id}"')
        if ("chat", chat_id) in self.reached:
            return
        self.reached.add(("chat", chat_id))
        chat = self.script.chats[chat_id]
        self._check_speakers(chat)
        require(not chat.subject or chat.subject in self.decors or chat.subject in CHAT_SUBJECTS, chat.place,
                f"a chat is about a decor or one of {CHAT_SUBJECTS}")
        require(not (chat.subject and chat.callers), chat.place, "a call shows no garden to keep its subject in")
        last = chat.lines[-1]
        require(chat.answers or not (isinstance(last, Speech) and last.emoji), last.place,
                "an emoji appears with the next line, so the last line takes none")
        for line in chat.lines:
            if isinstance(line, Insert) and line.kind == "picture":
                require(line.name in CHAT_PICTURES, line.place, f"a picture is one of {CHAT_PICTURES}")
            elif isinstance(line, Insert):
                offered = self.tasks.get(line.name)
                require(offered and (offered.blockers or ["0"]) == [task_id], line.place,
                        "a card offers a task that has just opened")
        for answer in chat.answers:
            self._chat(answer.target, answer.place, task_id)

    def _dialog(self, kind, shelf, dialog_id, asked_at):
        require(dialog_id in shelf, asked_at, f'there is no {kind} "{dialog_id}"')
        if (kind, dialog_id) in self.reached:
            return
        self.reached.add((kind, dialog_id))
        dialog = shelf[dialog_id]
        self._check_speakers(dialog)
        require(not dialog.decor or dialog.decor in self.decors, dialog.place, f"there is no decor {dialog.decor}")
        for line in dialog.lines:
            require(isinstance(line, Speech) and not line.thinks and not line.emoji, line.place,
                    f"a {kind} holds spoken lines only")
            require(line.emotion in DIALOG_EMOTIONS, line.place, f"a {kind}'s emotions are {DIALOG_EMOTIONS}")
        for answer in dialog.answers:
            if answer.target:
                self._dialog(kind, shelf, answer.target, answer.place)
                require(len(shelf[answer.target].answers) >= len(dialog.answers), answer.place,
                        "a follow-up needs no fewer answers, or the old buttons stay on screen")

    def _check_speakers(self, talk):
        require(talk.lines, talk.place, "nobody says anything")
        for caller in talk.callers:
            require(caller in self.estate.cast, talk.place, f"{caller} is not in the cast")
        for line in talk.lines:
            if talk.callers and isinstance(line, Speech):
                require(line.who in talk.callers, line.place, f"{line.who} is not on the phone")

    def _diary(self, day, asked_at):
        require(day in self.script.diaries, asked_at, f"there is no diary {day}")
        self.reached.add(("diary", day))
        diary = self.script.diaries[day]
        thoughts, writings = SCRIPTED_DIARIES.get(day, (0, 1))
        require((len(diary.thoughts), len(diary.writings)) == (thoughts, writings), diary.place,
                f"this day takes {thoughts} thoughts and {writings} writings")
        require(all(1 <= len(pages) <= 2 for pages in diary.writings), diary.place, "a writing fills one or two pages")

    def _check_everything_is_reached(self):
        script = self.script
        shelves = {"chat": script.chats, "dialog": script.dialogs, "call": script.calls, "diary": script.diaries}
        for kind, shelf in shelves.items():
            for key, item in shelf.items():
                require((kind, key) in self.reached, item.place, f"nothing leads to this {kind}")
        for name in SCENES:
            require(("scene", name) in self.reached, "story", f"no block plays the scene {name}")
        for key in SCENE_THOUGHTS:
            require(f"Thoughts/{key}" in script.texts, "story", f"the thought {key} is missing")
        for day in self.estate.days[:-1]:
            require(("diary", str(day.number)) in self.reached, day.tasks[-1].place, "its block must end the day")
        for task in self.tasks.values():
            for decor in task.decors:
                require(not decor.chosen_in_story or ("choice", decor.id) in self.reached, task.place,
                        f'no block says "> choose {decor.id}"')
