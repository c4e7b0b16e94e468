// The loaded models as the viewer draws them: Lambert surfaces in the
// viewer's colours, lit on both sides; translucent ones back faces first,
// then front faces, without depth writes (close to the viewer's depth
// peeling for these surfaces); a model at opacity 0 is not drawn.
import * as THREE from 'three';

// The back faces of every translucent model go before any front face.
const backOrder = 1;
const frontOrder = 2;

function lambert(color, side, opacity) {
  const material = new THREE.MeshLambertMaterial({ color: new THREE.Color(...color), side });
  if (opacity !== undefined) {
    material.transparent = true;
    material.opacity = opacity;
    material.depthWrite = false;
  }
  return material;
}

function firstMesh(node) {
  let found = null;
  node.traverse((object) => {
    if (!found && object.isMesh) {
      found = object;
    }
  });
  return found;
}

class SceneModel {
  constructor(entry, node, mesh) {
    this.entry = entry;
    this.node = node;
    this.mesh = mesh;
    this.opaque = lambert(entry.color, THREE.DoubleSide);
    this.front = lambert(entry.color, THREE.FrontSide, 1);
    this.back = new THREE.Mesh(mesh.geometry, lambert(entry.color, THREE.BackSide, 1));
    this.back.name = `${mesh.name} (back faces)`;
    this.back.renderOrder = backOrder;
    mesh.parent.add(this.back);
    this.back.position.copy(mesh.position);
    this.back.quaternion.copy(mesh.quaternion);
    this.back.scale.copy(mesh.scale);
    this.opacity = -1;
    this.setOpacity(entry.opacity);
  }

  setOpacity(opacity) {
    this.opacity = opacity;
    const translucent = opacity > 0 && opacity < 1;
    this.mesh.visible = opacity > 0;
    this.back.visible = translucent;
    this.mesh.material = translucent ? this.front : this.opaque;
    this.mesh.renderOrder = translucent ? frontOrder : 0;
    this.front.opacity = opacity;
    this.back.material.opacity = opacity;
  }

  get shown() {
    return this.opacity > 0;
  }
}

// The scene's models from the glTF, by the scene description's entries: one
// per entry whose node the GLB holds. Positions stay in the files' units
// (the root's metre scale is undone).
export function sceneModels(gltf, entries) {
  const root = gltf.scene;
  for (const top of root.children) {
    top.scale.set(1, 1, 1);
  }
  const models = [];
  for (const entry of entries) {
    if (entry.shown === false) {
      continue;
    }
    const node = root.getObjectByName(entry.name);
    const mesh = node && firstMesh(node);
    if (mesh) {
      models.push(new SceneModel(entry, node, mesh));
    }
  }
  root.updateMatrixWorld(true);
  return { root, models };
}

// A model's box in the scene's coordinates.
export function worldBox(model) {
  return new THREE.Box3().setFromObject(model.mesh, true);
}
