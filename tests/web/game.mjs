// What the browser e2e needs to know of the game, read from where the game keeps it: the scene
// names from src/game/scenes/SceneNames.h, the chart path from src/game/state/ResourcePaths.h,
// points and pictures from the layouts and sprite lists in assets/data, note times from the charts.
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

export const referenceWidth = 1080, referenceHeight = 1920;

function constants(header, pattern) {
  const text = readFileSync(header, 'utf8');
  return Object.fromEntries([...text.matchAll(pattern)].map((m) => [m[1], m[2]]));
}

export class Game {
  constructor(sourceDir, assetsDir) {
    this.assetsDir = assetsDir;
    this.scenes = constants(join(sourceDir, 'src/game/scenes/SceneNames.h'),
                            /inline constexpr const char\* (\w+) = "(\w+)";/g);
    this.paths = constants(join(sourceDir, 'src/game/state/ResourcePaths.h'),
                           /inline constexpr std::string_view (\w+) = "([^"]*)";/g);
    this.sprites = this.data('sprites');
  }

  data(name) { return JSON.parse(readFileSync(join(this.assetsDir, 'data', `${name}.json`), 'utf8')); }

  // A sprite path of sprites.json as its picture file.
  picture(spritePath) { return join(this.assetsDir, spritePath + this.sprites.fileExtension); }
  caption(language, name) { return this.picture(this.sprites.captions.folders[language] + name); }

  // The notes of a song at a difficulty, from its chart: [{ms, ojama}], in order.
  notes(songIndex, level) {
    const song = this.data('../Music/MusicList').musicList[songIndex];
    for (let number = 0; ; number += 1000) {
      const file = join(this.assetsDir, this.paths.CHART_PATH + (number + songIndex) + '.json');
      const chart = JSON.parse(readFileSync(file, 'utf8'));
      if (chart.title !== song.mp3Name) throw new Error(`${file} is not the chart of ${song.mp3Name}`);
      if (chart.level === level) return chart.notes.map((n) => ({ms: Number(n.timing), ojama: n.type === 'ojama'}));
    }
  }
}

// A box of the reference screen (origin bottom left, y up): its centre and size.
export const box = (center, size) => ({x: center[0], y: center[1], w: size[0], h: size[1]});
// A box given inside another box (from the inner box's bottom left) as a box of the screen.
export const inBox = (outer, inner) =>
    ({x: outer.x - outer.w / 2 + inner.x, y: outer.y - outer.h / 2 + inner.y, w: inner.w, h: inner.h});

// A box of the reference screen as the pixels of a screenshot (width x height) it covers,
// from the top left.
export function pixelBox(area, width, height) {
  const sx = width / referenceWidth, sy = height / referenceHeight;
  return {x: Math.round((area.x - area.w / 2) * sx), y: Math.round((referenceHeight - area.y - area.h / 2) * sy),
          w: Math.round(area.w * sx), h: Math.round(area.h * sy)};
}

// How far a box of a screenshot (width x height, the reference screen scaled into it) is from
// showing the picture fitted into it: the RMSE (0..1) between the box and the box with the picture
// laid on top, so only the picture's own pixels count; the least over shifts of up to 2 pixels.
export function pictureMismatch(screenshot, width, height, area, picture) {
  const {x, y, w, h} = pixelBox(area, width, height);
  let best = 1;
  for (let dx = -2; dx <= 2; dx++) {
    for (let dy = -2; dy <= 2; dy++) {
      const shown = ['(', screenshot, '-crop', `${w}x${h}+${x + dx}+${y + dy}`, '+repage', '-alpha', 'off', ')'];
      const laid = ['(', '+clone', '(', picture, '-resize', `${w}x${h}`, '-background', 'none', '-gravity', 'center',
                    '-extent', `${w}x${h}`, ')', '-composite', '-alpha', 'off', ')'];
      const args = [...shown, ...laid, '-blur', '0x0.8', '-metric', 'RMSE', '-compare', '-format', '%[distortion]', 'info:'];
      best = Math.min(best, Number(execFileSync('convert', args, {encoding: 'utf8'})));
    }
  }
  return best;
}
