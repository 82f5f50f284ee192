-- Schema torel_mat: stores, materials and the materials parameters.

CREATE TABLE torel_mat.almoxarifado (
  codigo_almoxarifado  numeric(18) NOT NULL,
  codigo_empresa       numeric(18) NOT NULL,
  descricao            varchar(60) NOT NULL,
  CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado),
  CONSTRAINT fk_almoxarifado_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

CREATE TABLE torel_mat.material (
  codigo_material        numeric(18) NOT NULL,
  descricao              varchar(100) NOT NULL,
  codigo_almoxarifado    numeric(18),
  codigo_unidade_medida  varchar(6),
  CONSTRAINT pk_material PRIMARY KEY (codigo_material),
  CONSTRAINT fk_material_almoxarifado FOREIGN KEY (codigo_almoxarifado)
      REFERENCES torel_mat.almoxarifado (codigo_almoxarifado)
);

-- dias_futuros_estoque: how many days after today a production date may lie.
CREATE TABLE torel_mat.parametro_materiais (
  codigo_empresa        numeric(18) NOT NULL,
  dias_futuros_estoque  numeric(5),
  CONSTRAINT pk_parametro_materiais PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_parametro_materiais_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);
